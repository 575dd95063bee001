#include "platform/system/Background.h"

#include <QCoreApplication>
#include <QPointer>

namespace tavelo {

QThreadPool& backgroundPool() {
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(qApp);
        // Workers use Qt's plugins, which go with the application object.
        qAddPostRoutine([] { pool->waitForDone(); });
    }
    return *pool;
}

} // namespace tavelo
