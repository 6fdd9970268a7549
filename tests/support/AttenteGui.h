#pragma once
// GUI tests: waiting for a condition while the event loop runs, answering modal dialogs, and the
// deadlines that turn a dialog nobody answers into a named failure in place of a hang.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace vttest {

// Deadline of a modal dialog awaited or left up: ten times the slowest run seen.
inline constexpr int DelaiModalMs = 30000;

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

// A modal window as the failures name it: its class and its title.
inline std::string DecritModal(const QWidget* w)
{
    if (!w)
        return "no modal window";
    return std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
}

// Closes a modal window: a dialog is rejected (its exec returns), another window closed.
inline void FermeModal(QWidget* w)
{
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

namespace detail {
// The dialogs QuandModal awaits and has not seen yet: its polling timers and the class awaited.
inline std::map<QTimer*, std::string>& AttentesModales()
{
    static std::map<QTimer*, std::string> attentes;
    return attentes;
}
} // namespace detail

// Runs `action` on the modal dialog of type T as soon as it is up (other modal windows up before
// it are left alone). When none is up within `delaiMs`, the test fails naming T and the modal
// window up instead, which is closed so that the test goes on.
template <typename T>
void QuandModal(std::function<void(T*)> action, int delaiMs = DelaiModalMs)
{
    auto* minuterie = new QTimer;
    const std::string attendu = T::staticMetaObject.className();
    detail::AttentesModales()[minuterie] = attendu;
    QElapsedTimer depuis;
    depuis.start();
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action, attendu, depuis, delaiMs] {
        QWidget* modal = QApplication::activeModalWidget();
        T* d = qobject_cast<T*>(modal);
        if (!d && depuis.elapsed() <= delaiMs)
            return;
        minuterie->stop();
        minuterie->deleteLater();
        detail::AttentesModales().erase(minuterie);
        if (d) {
            action(d);
            return;
        }
        ADD_FAILURE() << "modal dialog " << attendu << " awaited for " << delaiMs
                      << " ms; up instead: " << DecritModal(modal);
        if (modal)
            FermeModal(modal);
    });
    minuterie->start(10);
}

// Watches the modal window up: one that stays up `delaiMs` fails the test, named, and is closed.
class GardeModale {
public:
    explicit GardeModale(int delaiMs = DelaiModalMs) : delai_(delaiMs)
    {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { Verifie(); });
        minuterie_.start(50);
    }

private:
    void Verifie()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != vu_) {
            vu_ = modal;
            depuis_.start();
            return;
        }
        if (!modal || depuis_.elapsed() <= delai_)
            return;
        ADD_FAILURE() << "modal window up for " << delai_ << " ms, nothing answered it: " << DecritModal(modal);
        vu_ = nullptr;
        FermeModal(modal);
    }

    int delai_;
    QTimer minuterie_;
    QPointer<QWidget> vu_;
    QElapsedTimer depuis_;
};

// End of a test: each dialog still awaited and each modal window still up fails it, named; the
// waits are dropped and the windows closed, so that nothing reaches the next test.
inline void FinTestGui()
{
    std::map<QTimer*, std::string> attentes;
    attentes.swap(detail::AttentesModales());
    for (const auto& [minuterie, attendu] : attentes) {
        ADD_FAILURE() << "modal dialog " << attendu << " awaited, not up before the end of the test";
        delete minuterie;
    }
    QWidget* precedent = nullptr;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == precedent)
            break;   // it does not close: reported once
        ADD_FAILURE() << "modal window still up at the end of the test: " << DecritModal(modal);
        FermeModal(modal);
        precedent = modal;
    }
}

// Runs the actions on the successive modal dialogs of type T, each as soon as it is up, for the
// object's life; dialogs that never come up are no failure.
template <typename T>
class ScriptModaux {
public:
    explicit ScriptModaux(std::vector<std::function<void(T*)>> actions) : actions_(std::move(actions))
    {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!d || d == dernier_ || suivante_ >= actions_.size())
                return;
            dernier_ = d;
            actions_[suivante_++](d);
        });
        minuterie_.start(10);
    }
    size_t Joues() const { return suivante_; }

private:
    std::vector<std::function<void(T*)>> actions_;
    size_t suivante_ = 0;
    T* dernier_ = nullptr;
    QTimer minuterie_;
};

} // namespace vttest
