#pragma once
// GUI tests: waiting for a condition while the event loop runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

namespace vttest {

// Processes events until `condition` holds (true) or `ms` milliseconds have passed (false).
inline bool Attends(const std::function<bool()>& condition, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Runs `action` on the modal dialog of type T as soon as it is up.
template <typename T>
void QuandModal(std::function<void(T*)> action)
{
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            minuterie->stop();
            minuterie->deleteLater();
            action(d);
        }
    });
    minuterie->start(10);
}

} // namespace vttest
