#include "Motor_Flash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Chromium refuses to start its sandbox as root; only then it runs without it.
void Preparar_Chromium()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(u"--no-sandbox"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString comoJs(const QString& texto)
{
    QString r = texto;
    r.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + r + u'"';
}

} // namespace

Motor_Flash::Motor_Flash(QWidget* anfitrion, const QString& carpetaReproductor)
    : carpetaReproductor_(canonica(carpetaReproductor))
{
    Preparar_Chromium();
    // Off the record: nothing of an animation is kept on disk between runs.
    perfil_ = new QWebEngineProfile(this);
    perfil_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    perfil_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);

    vista_ = new QWebEngineView(anfitrion);
    vista_->setObjectName(QStringLiteral("Vista_Flash"));
    vista_->setPage(new QWebEnginePage(perfil_, vista_));
    vista_->setContextMenuPolicy(Qt::NoContextMenu);
    // Presses belong to the media widget, which reports them with the button number.
    vista_->setAttribute(Qt::WA_TransparentForMouseEvents);
    vista_->setFocusPolicy(Qt::NoFocus);
    vista_->hide();

    QWebEngineSettings* s = vista_->settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    s->setAttribute(QWebEngineSettings::ShowScrollBars, false);

    connect(vista_.data(), &QWebEngineView::loadFinished, this, [this](bool bien) {
        if (pagina_.isEmpty() || vista_->url() != QUrl::fromLocalFile(pagina_)) return;
        if (!bien) {
            fallar();
        } else if (!imagenAvisada_) {
            imagenAvisada_ = true;
            Q_EMIT hayImagen();
        }
    });
}

Motor_Flash::~Motor_Flash()
{
    // The page must go before the profile it was made with.
    delete vista_.data();
    delete perfil_;
}

void Motor_Flash::fallar()
{
    if (fallido_) return;
    fallido_ = true;
    // Outcomes arrive as signals after the call, as from every backend.
    QTimer::singleShot(0, this, [this] { Q_EMIT fallo(); });
}

void Motor_Flash::cargar(const QString& ruta)
{
    detener();
    fallido_ = false;
    imagenAvisada_ = false;

    QFile f(ruta);
    QByteArray swf;
    if (f.size() <= Tamano_Maximo && f.open(QIODevice::ReadOnly)) swf = f.readAll();
    const QByteArray firma = swf.left(3);
    // A header that cannot be read is a damaged file (LZMA-packed ones are left to the player).
    const QSize tamano = Tamano_Escenario(swf);
    if (carpetaReproductor_.isEmpty() || (firma != "ZWS" && !tamano.isValid())) {
        fallar();
        return;
    }

    carpetaPagina_ = std::make_unique<QTemporaryDir>();
    if (!carpetaPagina_->isValid()) {
        carpetaPagina_.reset();
        fallar();
        return;
    }
    // The animation goes into the page as data, so the player never fetches it and the
    // page never reads the folder it came from.
    const QString base = QUrl::fromLocalFile(carpetaReproductor_ + u'/').toString();
    const QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
        "<style>html,body{margin:0;padding:0;width:100%;height:100%;overflow:hidden;background:#000}"
        "ruffle-player{display:block;width:100%;height:100%}</style>"
        "<script>window.RufflePlayer={config:{publicPath:%1,autoplay:\"on\",unmuteOverlay:\"hidden\","
        "splashScreen:false,polyfills:false,contextMenu:\"off\",letterbox:\"on\",allowNetworking:\"none\","
        "openUrlMode:\"deny\",upgradeToHttps:false,warnOnUnsupportedContent:false,showSwfDownload:false,"
        "volume:%2,logLevel:\"error\"}};</script>"
        "<script src=%3></script></head><body><script>"
        "const datos=Uint8Array.from(atob(\"%4\"),c=>c.charCodeAt(0));"
        "const jugador=window.RufflePlayer.newest().createPlayer();"
        "jugador.id=\"animacion\";document.body.appendChild(jugador);"
        "jugador.load({data:datos});"
        "</script></body></html>")
        .arg(comoJs(base), QString::number(volumen_), comoJs(base + QStringLiteral("ruffle.js")),
             QString::fromLatin1(swf.toBase64()));
    pagina_ = carpetaPagina_->filePath(QStringLiteral("animacion.html"));
    QFile p(pagina_);
    if (!p.open(QIODevice::WriteOnly) || p.write(html.toUtf8()) < 0 || !p.flush()) {
        fallar();
        return;
    }
    p.close();

    auto* filtro = new Solo_Carpetas({carpetaReproductor_, canonica(carpetaPagina_->path())}, perfil_);
    perfil_->setUrlRequestInterceptor(filtro);
    delete filtro_;
    filtro_ = filtro;

    if (tamano.isValid())
        QTimer::singleShot(0, this, [this, tamano] { Q_EMIT tamanoNativo(tamano); });
}

void Motor_Flash::reproducir()
{
    // Loading the page starts the animation from its first frame.
    if (vista_ && carpetaPagina_ && !fallido_) vista_->load(QUrl::fromLocalFile(pagina_));
}

void Motor_Flash::detener()
{
    if (vista_) vista_->setHtml(QString());
    pagina_.clear();
    carpetaPagina_.reset();
}

void Motor_Flash::ponerVolumen(float lineal)
{
    volumen_ = qBound(0.0f, lineal, 1.0f);
    if (vista_ && !pagina_.isEmpty())
        vista_->page()->runJavaScript(
            QStringLiteral("{const j=document.getElementById(\"animacion\");if(j)j.volume=%1;}")
                .arg(volumen_));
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

// The player's scripts sit in "ruffle" beside this module, in the build tree and installed.
extern "C" Q_DECL_EXPORT Motor_Multimedia* Crear_Motor_Flash(QWidget* anfitrion)
{
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&Crear_Motor_Flash), &info) || !info.dli_fname) return nullptr;
    const QString carpeta = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath()
                            + QStringLiteral("/ruffle");
    if (!QFileInfo::exists(carpeta + QStringLiteral("/ruffle.js"))) return nullptr;
    return new Motor_Flash(anfitrion, carpeta);
}
