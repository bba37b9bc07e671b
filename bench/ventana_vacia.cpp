// The start benchmark's baseline: a bare Qt window that, like the player's capture
// hook, saves itself as a PNG (to the path given) once shown and quits.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class Ventana_Vacia : public QWidget
{
public:
    explicit Ventana_Vacia(const QString& archivo) : archivo_(archivo) {}

protected:
    void showEvent(QShowEvent*) override
    {
        QTimer::singleShot(0, this, [this] {
            grab().save(archivo_, "PNG");
            QCoreApplication::exit(0);
        });
    }

private:
    QString archivo_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    Ventana_Vacia w(QString::fromLocal8Bit(argv[1]));
    w.showMaximized();
    return app.exec();
}
