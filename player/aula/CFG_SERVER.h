#pragma once
// The classroom configuration window: the shared folder, the connection test against
// the teacher's server, this computer's registration and the "start with the session"
// option. The rules live in Logica_CFG_SERVER; this draws its state, forwards the
// user's acts and the socket's events, and paces it with Motor_Aula.

#include "player/aula/logica/Enlace_Aula.h"
#include "player/aula/logica/Logica_CFG_SERVER.h"
#include "player/aula/logica/Motor_Aula.h"

#include <QDialog>
#include <QTcpSocket>

class Avisos;
class Imagen_Pulsable;
class QCheckBox;
class QLabel;
class QLineEdit;

class CFG_SERVER : public QDialog, private Enlace_Aula
{
public:
    // `ruta_servidor` is the folder to show first (Ruta_Servidor); `programa` the
    // player's full path for the autostart entry.
    CFG_SERVER(Avisos& avisos, const QString& ruta_servidor, const QString& ruta_aplicacion, QString programa,
               QWidget* padre = nullptr);

    Logica_CFG_SERVER& logica() { return logica_; }
    QTcpSocket& socket() { return socket_; }
    // The folder chosen (Ruta_Servidor) and the tutorial package when one was asked for.
    QString rutaServidor() const { return logica_.Ruta_Servidor; }
    QString rutaTrabajo() const { return logica_.Ruta_Trabajo; }

    // Command6, or Enter anywhere.
    void aceptar();
    // Draws the logic's state.
    void refrescar();

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool conectado() const override;
    void conectar(const QString& host, quint16 puerto) override;
    void cerrar() override;
    void enviar(const QByteArray&) override {}

    QTcpSocket socket_;
    Logica_CFG_SERVER logica_;
    Motor_Aula motor_;
    QString programa_;
    bool cerrado_ = false;
    QLineEdit* Text1_;
    QLineEdit* Text2_;
    QLineEdit* Text3_;
    QLineEdit* Text4_;
    Imagen_Pulsable* Command6_;
    Imagen_Pulsable* Command1_;
    Imagen_Pulsable* Command3_;
    QCheckBox* StartupK_;
    QLabel* Image1_;
    QLabel* Label4_;
};
