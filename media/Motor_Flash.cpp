#include "media/Motor_Flash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <dlfcn.h>
#include <zlib.h>
#include <unistd.h>

namespace {

// Larger files are refused rather than copied into the page.
constexpr qint64 Tamano_Maximo = 64 * 1024 * 1024;

// Lets the page read its own folder and the player's, and nothing else: no network, no
// other local file, whatever the animation asks for.
class Solo_Carpetas : public QWebEngineUrlRequestInterceptor
{
public:
    Solo_Carpetas(QStringList carpetas, QObject* padre)
        : QWebEngineUrlRequestInterceptor(padre), carpetas_(std::move(carpetas)) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        const QString esquema = url.scheme();
        if (esquema == u"data" || esquema == u"blob") return;
        if (esquema == u"file") {
            const QString ruta = QFileInfo(url.toLocalFile()).canonicalFilePath();
            for (const QString& c : carpetas_)
                if (!ruta.isEmpty() && ruta.startsWith(c + u'/')) return;
        }
        info.block(true);
    }

private:
    QStringList carpetas_;
};

QString canonica(const QString& carpeta) { return QFileInfo(carpeta).canonicalFilePath(); }

// Settings the browser engine reads once, before its first view.
void Preparar_Chromium()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // Chromium refuses to start its sandbox as root; only then it runs without it.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(u"--no-sandbox"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Without OpenGL (a display without GLX, or Qt told not to use it) the engine's
    // OpenGL path crashes on the first page; the view then draws in software.
    const QOpenGLContext* gl = QOpenGLContext::globalShareContext();
    if ((!gl || !gl->isValid()) && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

QString comoJs(const QString& texto)
{
    QString r = texto;
    r.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + r + u'"';
}

// What a page of the pool is: ready for movies, or never to be used again.
constexpr char Propiedad_Lista[] = "quiz_lista";
constexpr char Propiedad_Rota[] = "quiz_rota";
// Numbers every movie given to any page, so a page lent again never repeats a number.
quint64 Ultima_Serie = 0;

// The pages animations play in, kept for the rest of the run. Starting the WebAssembly
// player in a page costs seconds (its code is compiled when the page loads); loading a
// movie into a page where it already runs costs milliseconds. A page is lent to one
// backend at a time and comes back blank; a second animation shown at the same time
// gets a page of its own.
class Paginas_Flash : public QObject
{
    static inline QPointer<Paginas_Flash> unica;

public:
    static Paginas_Flash& Instancia(const QString& carpetaReproductor)
    {
        if (!unica) {
            unica = new Paginas_Flash(carpetaReproductor, QCoreApplication::instance());
            // The pages and their profile must go before the engine shuts down as the
            // application ends; routines added later run earlier, and the engine added
            // its own when the profile was made.
            qAddPostRoutine([] { delete unica.data(); });
        }
        return *unica;
    }

    ~Paginas_Flash() override
    {
        // Pages must go before the profile they were made with.
        qDeleteAll(todas_);
        delete perfil_;
    }

    bool valida() const { return !pagina_.isEmpty(); }

    QWebEnginePage* prestar()
    {
        if (!libres_.isEmpty()) return libres_.takeLast();
        auto* p = new QWebEnginePage(perfil_);
        todas_.append(p);
        connect(p, &QWebEnginePage::loadFinished, p, [p](bool bien) {
            p->setProperty(bien ? Propiedad_Lista : Propiedad_Rota, true);
        });
        // A page whose process died (a hostile movie can do that) never plays again.
        connect(p, &QWebEnginePage::renderProcessTerminated, p, [p] { p->setProperty(Propiedad_Rota, true); });
        p->load(QUrl::fromLocalFile(pagina_));
        return p;
    }

    // Makes a page ready before any backend asks, unless one is there already.
    void calentar()
    {
        if (todas_.isEmpty()) libres_.append(prestar());
    }

    void devolver(QWebEnginePage* p)
    {
        p->runJavaScript(QStringLiteral("if(window.parar)parar();"));
        // One blank page kept warm is enough for the next screen; more would only hold memory.
        if (libres_.isEmpty() && !p->property(Propiedad_Rota).toBool()) {
            libres_.append(p);
        } else {
            todas_.removeOne(p);
            delete p;
        }
    }

private:
    Paginas_Flash(const QString& carpetaReproductor, QObject* padre) : QObject(padre)
    {
        // Off the record: nothing of an animation is kept on disk between runs.
        perfil_ = new QWebEngineProfile();
        perfil_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        perfil_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QWebEngineSettings* s = perfil_->settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        s->setAttribute(QWebEngineSettings::ShowScrollBars, false);
        if (!carpeta_.isValid()) return;
        perfil_->setUrlRequestInterceptor(
            new Solo_Carpetas({carpetaReproductor, canonica(carpeta_.path())}, perfil_));

        // Fully encoded, the folder's URL holds no quote, backslash or angle bracket that
        // could end the string or the tag it is written into.
        const QString base = QUrl::fromLocalFile(carpetaReproductor + u'/').toString(QUrl::FullyEncoded);
        // Movies come in as data through `cargar`, so the player never fetches a file and
        // the page never reads the folder an animation came from.
        const QString html = QStringLiteral(
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
            "<style>html,body{margin:0;padding:0;width:100%;height:100%;overflow:hidden;background:#000}"
            "ruffle-player{display:block;width:100%;height:100%}</style>"
            "<script>window.RufflePlayer={config:{publicPath:%1,autoplay:\"on\",unmuteOverlay:\"hidden\","
            "splashScreen:false,polyfills:false,contextMenu:\"off\",letterbox:\"off\",allowNetworking:\"none\","
            "openUrlMode:\"deny\",upgradeToHttps:false,warnOnUnsupportedContent:false,showSwfDownload:false,"
            "logLevel:\"error\"}};</script>"
            "<script src=%2></script><script>"
            "let jugador=null;"
            "function parar(){if(jugador){jugador.remove();jugador=null;}}"
            // The title tells the program when movie `n` is in the player, or could not be.
            "function cargar(b64,volumen,n){try{parar();"
            "const datos=Uint8Array.from(atob(b64),c=>c.charCodeAt(0));"
            "jugador=window.RufflePlayer.newest().createPlayer();"
            "jugador.id=\"animacion\";document.body.appendChild(jugador);jugador.volume=volumen;"
            "jugador.load({data:datos}).then(()=>{document.title='cargada '+n},()=>{document.title='fallida '+n});"
            "}catch(e){document.title='fallida '+n;}}"
            // The player's code is fetched and compiled now, while no animation waits, by
            // loading the smallest valid movie (an empty stage, one frame) in a player
            // out of the way of a real one that may come meanwhile.
            "window.addEventListener('load',()=>{const j=window.RufflePlayer.newest().createPlayer();"
            "j.style.cssText='position:absolute;left:0;top:0;visibility:hidden';document.body.appendChild(j);j.load({data:new Uint8Array([70,87,83,10,15,0,0,0,0,0,12,1,0,0,0])}).catch(()=>{}).finally(()=>j.remove());});"
            "</script></head><body></body></html>")
            .arg(comoJs(base), comoJs(base + QStringLiteral("ruffle.js")));
        pagina_ = carpeta_.filePath(QStringLiteral("animacion.html"));
        QFile p(pagina_);
        if (!p.open(QIODevice::WriteOnly) || p.write(html.toUtf8()) < 0 || !p.flush()) pagina_.clear();
    }

    QWebEngineProfile* perfil_;
    QTemporaryDir carpeta_;
    QString pagina_;
    QList<QWebEnginePage*> libres_, todas_;
};

} // namespace

Motor_Flash::Motor_Flash(QWidget* anfitrion, const QString& carpetaReproductor)
    : carpetaReproductor_(canonica(carpetaReproductor))
{
    Preparar_Chromium();
    vista_ = new QWebEngineView(anfitrion);
    vista_->setObjectName(QStringLiteral("Vista_Flash"));
    vista_->setAccessibleName(QStringLiteral("Animación"));
    vista_->setContextMenuPolicy(Qt::NoContextMenu);
    // Presses belong to the media widget, which reports them with the button number,
    // unless it lets the animation take them.
    vista_->setAttribute(Qt::WA_TransparentForMouseEvents);
    vista_->setFocusPolicy(Qt::NoFocus);
    vista_->hide();
    if (carpetaReproductor_.isEmpty() || !Paginas_Flash::Instancia(carpetaReproductor_).valida()) return;
    // The page starts its player now, so it is ready by the time a movie is given.
    pagina_ = Paginas_Flash::Instancia(carpetaReproductor_).prestar();
    vista_->setPage(pagina_);
    connect(pagina_, &QWebEnginePage::loadFinished, this, [this](bool bien) {
        if (!bien) fallar();
        else if (pendiente_) mostrarPelicula();
    });
    connect(pagina_, &QWebEnginePage::renderProcessTerminated, this, [this] { fallar(); });
    connect(pagina_, &QWebEnginePage::titleChanged, this, [this](const QString& titulo) {
        if (titulo == QStringLiteral("fallida %1").arg(serie_)) {
            fallar();
        } else if (titulo == QStringLiteral("cargada %1").arg(serie_) && !imagenAvisada_) {
            imagenAvisada_ = true;
            Q_EMIT hayImagen();
        }
    });
}

Motor_Flash::~Motor_Flash()
{
    // Without the page, the pool has already gone with the application.
    if (!pagina_) return;
    disconnect(pagina_, nullptr, this, nullptr);
    // The page outlives this view and goes back, blank, for the next screen.
    if (vista_) delete vista_.data();
    Paginas_Flash::Instancia(carpetaReproductor_).devolver(pagina_);
}

void Motor_Flash::fallar()
{
    if (fallido_) return;
    fallido_ = true;
    pendiente_ = false;
    // Outcomes arrive as signals after the call, as from every backend; one meant for a
    // file given before is dropped.
    QTimer::singleShot(0, this, [this, esta = carga_] { if (esta == carga_) Q_EMIT fallo(); });
}

void Motor_Flash::cargar(const QString& ruta)
{
    detener();
    ++carga_;
    fallido_ = false;
    imagenAvisada_ = false;

    // Read up to one byte past the limit: a pipe or device tells no size beforehand.
    QFile f(ruta);
    QByteArray swf;
    if (f.open(QIODevice::ReadOnly)) swf = f.read(Tamano_Maximo + 1);
    if (swf.size() > Tamano_Maximo) swf.clear();
    const QByteArray firma = swf.left(3);
    // A header that cannot be read is a damaged file (LZMA-packed ones are left to the player).
    const QSize tamano = Tamano_Escenario(swf);
    if (!pagina_ || pagina_->property(Propiedad_Rota).toBool() || (firma != "ZWS" && !tamano.isValid())) {
        fallar();
        return;
    }
    datos_ = QString::fromLatin1(swf.toBase64());
    if (tamano.isValid())
        QTimer::singleShot(0, this, [this, tamano, esta = carga_] {
            if (esta == carga_) Q_EMIT tamanoNativo(tamano);
        });
}

void Motor_Flash::reproducir()
{
    if (fallido_ || datos_.isEmpty()) return;
    pendiente_ = true;
    if (pagina_->property(Propiedad_Lista).toBool()) mostrarPelicula();
}

void Motor_Flash::mostrarPelicula()
{
    pendiente_ = false;
    // Loading the movie starts it from its first frame. Each load has its own number, so
    // a page lent before tells nothing about this one; the view shows once the movie is in.
    pagina_->runJavaScript(
        QStringLiteral("cargar(\"%1\",%2,%3);").arg(datos_, QString::number(volumen_)).arg(serie_ = ++Ultima_Serie));
}

void Motor_Flash::detener()
{
    // What the page still says of the movie stopped concerns no later one.
    serie_ = 0;
    pendiente_ = false;
    datos_.clear();
    if (pagina_) pagina_->runJavaScript(QStringLiteral("if(window.parar)parar();"));
}

void Motor_Flash::ponerVolumen(float lineal)
{
    volumen_ = qBound(0.0f, lineal, 1.0f);
    if (pagina_)
        pagina_->runJavaScript(
            QStringLiteral("if(typeof jugador!=='undefined'&&jugador)jugador.volume=%1;").arg(volumen_));
}

QWidget* Motor_Flash::vista() const { return vista_.data(); }

QSize Motor_Flash::Tamano_Escenario(const QByteArray& swf)
{
    if (swf.size() < 9) return {};
    QByteArray cuerpo;
    if (swf.startsWith("FWS")) {
        cuerpo = swf.mid(8);
    } else if (swf.startsWith("CWS")) {
        // Only the first bytes are unpacked: the rectangle is at most 17 bytes long, and
        // the length in a hostile header is not trusted.
        cuerpo.resize(32);
        z_stream z{};
        if (inflateInit(&z) != Z_OK) return {};
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(swf.constData() + 8));
        z.avail_in = uInt(swf.size() - 8);
        z.next_out = reinterpret_cast<Bytef*>(cuerpo.data());
        z.avail_out = uInt(cuerpo.size());
        const int r = inflate(&z, Z_SYNC_FLUSH);
        const qsizetype obtenidos = cuerpo.size() - qsizetype(z.avail_out);
        inflateEnd(&z);
        if (r != Z_OK && r != Z_STREAM_END) return {};
        cuerpo.resize(obtenidos);
    } else {
        return {};
    }
    if (cuerpo.isEmpty()) return {};
    // A RECT: 5 bits giving the width of each of the four signed twip values after them.
    const auto* b = reinterpret_cast<const uchar*>(cuerpo.constData());
    const int bits = b[0] >> 3;
    if (bits == 0 || 5 + 4 * bits > cuerpo.size() * 8) return {};
    int pos = 5;
    auto leer = [&] {
        qint64 v = 0;
        for (int i = 0; i < bits; ++i, ++pos) v = (v << 1) | ((b[pos / 8] >> (7 - pos % 8)) & 1);
        if (v & (qint64(1) << (bits - 1))) v -= qint64(1) << bits;
        return v;
    };
    const qint64 xMin = leer(), xMax = leer(), yMin = leer(), yMax = leer();
    const qint64 ancho = (xMax - xMin) / 20, alto = (yMax - yMin) / 20;
    if (ancho <= 0 || alto <= 0 || ancho > 8192 || alto > 8192) return {};
    return QSize(int(ancho), int(alto));
}

namespace {

// The player's scripts sit in "ruffle" beside this module, in the build tree and
// installed; empty when they are missing.
QString Carpeta_Reproductor()
{
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&Carpeta_Reproductor), &info) || !info.dli_fname) return {};
    const QString carpeta = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath()
                            + QStringLiteral("/ruffle");
    return QFileInfo::exists(carpeta + QStringLiteral("/ruffle.js")) ? carpeta : QString();
}

} // namespace

// No backend when the pages cannot be made (no scratch folder for them): the box stays
// empty, and no view without a confined page is ever made.
extern "C" Q_DECL_EXPORT Motor_Multimedia* Crear_Motor_Flash(QWidget* anfitrion)
{
    const QString carpeta = canonica(Carpeta_Reproductor());
    if (carpeta.isEmpty()) return nullptr;
    Preparar_Chromium();
    if (!Paginas_Flash::Instancia(carpeta).valida()) return nullptr;
    return new Motor_Flash(anfitrion, carpeta);
}

// Loads a blank page with the player, kept for the first backend.
extern "C" Q_DECL_EXPORT void Preparar_Motor_Flash()
{
    const QString carpeta = canonica(Carpeta_Reproductor());
    if (carpeta.isEmpty()) return;
    Preparar_Chromium();
    Paginas_Flash& paginas = Paginas_Flash::Instancia(carpeta);
    if (paginas.valida()) paginas.calentar();
}
