// The quiz engine over a movie player that runs in a web engine. It is a module of its own: linked into the program,
// the web engine would cost every start more time and memory than the rest of the reader.
//
// A movie comes with a book, and a book's marks come from other users, so the movie is held in from every side: its
// page has an off-the-record profile of its own, whose only scheme serves the player's files and the movie from
// memory; every other request is blocked before it leaves, the page's policy allows nothing else, its scripts take
// fetch, the clipboard and downloads away before the player starts, and the page refuses navigation, windows, file
// choosers, dialogs and permissions. The movie's code runs in the engine's own process, which ends with the page.

#include "platform/media/QuizEngine.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <unistd.h>

namespace tavelo {
namespace {

const QByteArray SCHEME = "tavelo-quiz";
const QString ORIGIN = "tavelo-quiz://player";
const QString PAGE = "index.html";
const QString MOVIE = "movie.swf";
/// What the page tells when the movie has loaded, from its own script.
const QString LOADED_MESSAGE = "loaded";

QLoggingCategory::CategoryFilter previousFilter = nullptr;

void filterCategories(QLoggingCategory* category) {
    if (previousFilter)
        previousFilter(category);
    // It describes the graphics context on the first page, and that crashes when the engine starts late.
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
        for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
            category->setEnabled(type, false);
    }
}

/// What has to happen once, before the first web object is made.
void prepareWebEngine() {
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;

    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Software drawing is all that a movie needs, and the GPU process would only add to the memory.
    flags += " --disable-gpu";
    // The engine's own sandbox does not start as root.
    if (::geteuid() == 0)
        flags += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());

    previousFilter = QLoggingCategory::installFilter(filterCategories);
    // With any other graphics the window that the view joins is made anew, without the program's surface.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QWebEngineUrlScheme scheme(SCHEME);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QString fileName(const QUrl& url) {
    const QString path = url.path();
    return url.scheme() == QString::fromLatin1(SCHEME) && url.host() == "player" && path.startsWith('/') ? path.mid(1)
                                                                                                         : QString();
}

/// Serves the page, the player's files, and the movie from memory. It knows no other name.
class SchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    SchemeHandler(const QString& playerFolder, QByteArray movie) : _movie(std::move(movie)) {
        const QRegularExpression playerFile(R"(^[\w.-]+\.(js|wasm)$)");
        for (const QString& name : QDir(playerFolder).entryList(QDir::Files)) {
            if (playerFile.match(name).hasMatch())
                _playerFiles.insert(name, QDir(playerFolder).filePath(name));
        }
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString name = fileName(job->requestUrl());
        if (job->requestMethod() != "GET" || name.isEmpty()) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        if (name == MOVIE) {
            auto* buffer = new QBuffer(job);
            buffer->setData(_movie);
            job->reply("application/x-shockwave-flash", buffer);
            return;
        }
        const QString path = _pageFiles.contains(name) ? ":/tavelo/quiz/" + name : _playerFiles.value(name);
        auto* file = path.isEmpty() ? nullptr : new QFile(path, job);
        if (!file || !file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(name.endsWith(".html")   ? "text/html"
                   : name.endsWith(".wasm") ? "application/wasm"
                                            : "text/javascript",
                   file);
    }

private:
    const QByteArray _movie;
    const QStringList _pageFiles{PAGE, "guard.js", "quiz.js"};
    QHash<QString, QString> _playerFiles;
};

/// Lets no request leave the page's own scheme.
class Interceptor : public QWebEngineUrlRequestInterceptor {
public:
    explicit Interceptor(QuizEngine::Listener& listener) : _listener(listener) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (info.requestUrl().scheme() == QString::fromLatin1(SCHEME))
            return;
        info.block(true);
        _listener.traceMessage("Blocked a request of the scheme " + info.requestUrl().scheme());
    }

private:
    QuizEngine::Listener& _listener;
};

class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile* profile, QuizEngine::Listener& listener) : QWebEnginePage(profile), _listener(listener) {
        connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
            setFeaturePermission(origin, feature, PermissionDeniedByUser);
        });
        connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
                [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::fullScreenRequested, this,
                [](QWebEngineFullScreenRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
                [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::renderProcessTerminated, this,
                [this](RenderProcessTerminationStatus status, int code) {
                    if (status != NormalTerminationStatus)
                        _listener.quizFailed(QString("The movie's process ended with %1").arg(code));
                });
    }

    std::function<void()> onLoaded;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        // The page itself, once; then nothing, not even a reload.
        if (isMainFrame && !_navigated && url == QUrl(ORIGIN + '/' + PAGE)) {
            _navigated = true;
            return true;
        }
        _listener.traceMessage("Refused to leave the page for the scheme " + url.scheme());
        return false;
    }

    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override {
        // Only the page's own script can say this; whatever the player or the movie writes comes from elsewhere.
        if (level == InfoMessageLevel && message == LOADED_MESSAGE && source == ORIGIN + "/quiz.js") {
            if (onLoaded)
                onLoaded();
            return;
        }
        _listener.traceMessage(QString("%1:%2: %3").arg(QUrl(source).fileName()).arg(line).arg(message.left(500)));
    }

private:
    QuizEngine::Listener& _listener;
    bool _navigated = false;
};

void lockDown(QWebEngineSettings& settings) {
    using S = QWebEngineSettings;
    for (const S::WebAttribute attribute : {S::AutoLoadImages, S::JavascriptEnabled, S::WebRTCPublicInterfacesOnly})
        settings.setAttribute(attribute, true);
    for (const S::WebAttribute attribute : {S::JavascriptCanOpenWindows,
                                            S::JavascriptCanAccessClipboard,
                                            S::JavascriptCanPaste,
                                            S::LinksIncludedInFocusChain,
                                            S::LocalStorageEnabled,
                                            S::LocalContentCanAccessRemoteUrls,
                                            S::LocalContentCanAccessFileUrls,
                                            S::XSSAuditingEnabled,
                                            S::SpatialNavigationEnabled,
                                            S::HyperlinkAuditingEnabled,
                                            S::ScrollAnimatorEnabled,
                                            S::ErrorPageEnabled,
                                            S::PluginsEnabled,
                                            S::FullScreenSupportEnabled,
                                            S::ScreenCaptureEnabled,
                                            S::WebGLEnabled,
                                            S::Accelerated2dCanvasEnabled,
                                            S::AutoLoadIconsForPage,
                                            S::TouchIconsEnabled,
                                            S::AllowRunningInsecureContent,
                                            S::AllowGeolocationOnInsecureOrigins,
                                            S::AllowWindowActivationFromJavaScript,
                                            S::PlaybackRequiresUserGesture,
                                            S::FocusOnNavigationEnabled,
                                            S::ShowScrollBars,
                                            S::DnsPrefetchEnabled,
                                            S::PdfViewerEnabled,
                                            S::NavigateOnDropEnabled}) {
        settings.setAttribute(attribute, false);
    }
    settings.setUnknownUrlSchemePolicy(S::DisallowUnknownUrlSchemes);
}

class WebQuizEngine final : public QuizEngine {
public:
    WebQuizEngine(const Setup& setup, Listener& listener)
        : _listener(listener), _handler(setup.playerFolder, setup.movie), _interceptor(listener) {
        _profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        _profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        _profile->setSpellCheckEnabled(false);
        _profile->setUrlRequestInterceptor(&_interceptor);
        _profile->installUrlSchemeHandler(SCHEME, &_handler);
        QObject::connect(_profile.get(), &QWebEngineProfile::downloadRequested, _profile.get(),
                         [this](QWebEngineDownloadRequest* download) {
                             download->cancel();
                             _listener.traceMessage("Refused a download");
                         });
        lockDown(*_profile->settings());

        _page = std::make_unique<Page>(_profile.get(), listener);
        _page->setBackgroundColor(Qt::transparent);
        _page->onLoaded = [this] {
            _loaded = true;
            show();
            _listener.quizLoaded();
        };

        _view = new QWebEngineView(setup.window);
        _view->setContextMenuPolicy(Qt::NoContextMenu);
        _view->setAcceptDrops(false);
        _view->setPage(_page.get());
        _view->hide();
        _page->load(QUrl(ORIGIN + '/' + PAGE));
    }

    ~WebQuizEngine() override {
        // The keys go back to the stage.
        if (_view && _view->parentWidget() && _view->isAncestorOf(QApplication::focusWidget()))
            _view->parentWidget()->setFocus();
        // The view shows the page, and the page lives in the profile.
        delete _view.data();
        _page.reset();
        _profile.reset();
    }

    void setGeometry(const QRect& box) override {
        _box = box;
        show();
    }

    void raise() override {
        if (_view)
            _view->raise();
    }

    qint64 processId() const override { return _page->renderProcessPid(); }

private:
    void show() {
        if (!_view)
            return;
        _view->setGeometry(_box);
        const bool visible = _loaded && !_box.isEmpty();
        if (visible == _view->isVisible())
            return;
        _view->setVisible(visible);
        if (visible) {
            _view->raise();
            // So that the quiz answers the keyboard at once.
            _view->setFocus();
        }
    }

    Listener& _listener;
    SchemeHandler _handler;
    Interceptor _interceptor;
    std::unique_ptr<QWebEngineProfile> _profile = std::make_unique<QWebEngineProfile>();
    std::unique_ptr<Page> _page;
    QPointer<QWebEngineView> _view;
    QRect _box;
    bool _loaded = false;
};

} // namespace
} // namespace tavelo

extern "C" Q_DECL_EXPORT tavelo::QuizEngine* tavelo_create_quiz_engine(const tavelo::QuizEngine::Setup* setup,
                                                                       tavelo::QuizEngine::Listener* listener) {
    tavelo::prepareWebEngine();
    return new tavelo::WebQuizEngine(*setup, *listener);
}
