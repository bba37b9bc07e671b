#pragma once
// The class list: the students with their codes, a form to add, change or remove one
// or give a new code, and the list in and out as CSV. Every change is written to
// alu/Alumnos.alm at once; `cambiada` tells the window to show the new list.

#include <QWidget>

class Avisos;
class Dialogos_Comunes;
class QLineEdit;
class QSpinBox;
class QTableWidget;

class Pestana_Alumnos : public QWidget
{
    Q_OBJECT
public:
    Pestana_Alumnos(QString carpeta, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre = nullptr);

    void recargar();
    QTableWidget* tabla() const { return tabla_; }

    // What the buttons call.
    void anadir();
    void guardar();
    void quitar();
    void nuevaClave();
    void importar();
    void exportar();

Q_SIGNALS:
    void cambiada();

private:
    void alElegir();
    bool hecho(const QString& error, const QString& titulo);

    QString carpeta_;
    Avisos& avisos_;
    Dialogos_Comunes& dialogos_;
    QTableWidget* tabla_;
    QSpinBox* numero_;
    QLineEdit* nombre_;
    QLineEdit* clave_;
};
