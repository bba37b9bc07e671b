#pragma once
// The about box " QUIZMAK": the version, the product's web address and the on-line
// manual (both opened in the browser), and "Cerrar".

#include <QDialog>
#include <QUrl>
#include <functional>

class AC : public QDialog
{
public:
    AC(std::function<void(const QUrl&)> abrirWeb, QWidget* padre = nullptr);

    // The product's site (setting Web) and its manual page.
    static QUrl Web();
    static QUrl Manual();

private:
    std::function<void(const QUrl&)> abrirWeb_;
};
