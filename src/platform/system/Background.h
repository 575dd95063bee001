// Work off the user-interface thread.
#pragma once

#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace tavelo {

/// The workers. They are not Qt's global pool, because image scaling spreads itself over that one and waits for it.
QThreadPool& backgroundPool();

/// Runs `work`, which must hold all that it needs by value, and gives its result to `done` on the thread of `owner`.
/// If `owner` is destroyed first, the result is dropped. A `pool` of one thread keeps work in its order.
template <class Work, class Done>
void runInBackground(QObject* owner, Work work, Done done, QThreadPool& pool = backgroundPool()) {
    using Watcher = QFutureWatcher<std::invoke_result_t<Work>>;
    auto* watcher = new Watcher(owner);
    QObject::connect(watcher, &Watcher::finished, owner, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->future().takeResult());
    });
    watcher->setFuture(QtConcurrent::run(&pool, std::move(work)));
}

} // namespace tavelo
