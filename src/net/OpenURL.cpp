#include "net/OpenURL.h"

#include "platform/system/Runtime.h"

#include <QUrl>

namespace tavelo {

void OpenURL::takeAction(const QJsonObject& data) {
    setURL(data.value("url").toString());
    const QString target = data.value("linkTarget").toString();
    setLinkTarget(target.isEmpty() ? QString(DEFAULT_TARGET) : target);
    if (_url.isEmpty())
        return;
    // A desktop browser has no windows to name, so the target only matters to what the mark says of itself. The
    // desktop refuses every scheme but web and mail, since a "file:" address would run what it names.
    const Status opened = Runtime::current().desktop().openUrl(QUrl(addressOf(_url), QUrl::TolerantMode));
    Q_UNUSED(opened);
}

void OpenURL::setLinkTarget(const QString& target) {
    QString name = target.toLower();
    if (!name.startsWith('_'))
        name.prepend('_');
    static const QStringList KNOWN = {"_blank", "_self", "_top", "_parent"};
    _linkTarget = KNOWN.contains(name) ? name : QString(DEFAULT_TARGET);
}

QString OpenURL::addressOf(const QString& url) {
    return url.startsWith("www", Qt::CaseInsensitive) ? "http://" + url : url;
}

} // namespace tavelo
