#pragma once
// Drives the modal dialogs that a command opens, as a user would answer them.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vttest {

// While alive, every modal dialog that opens is recorded (`ouvertes`, by class name) and
// cancelled, or handed to `action`, which returns true when it answers it. A dialog still up
// `delaiMs` after it was handled is recorded in `restees` and cancelled: a step that keeps its
// dialog open fails the test instead of hanging it.
class VeilleModale {
public:
    explicit VeilleModale(std::function<bool(QWidget*)> action = {}, int delaiMs = 60000)
        : action_(std::move(action)), delaiMs_(delaiMs)
    {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            const std::string classe = w->metaObject()->className();
            if (w == dernier_) {
                if (depuis_.elapsed() > delaiMs_ && !abandonne_) {
                    abandonne_ = true;
                    restees.push_back(classe);
                    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
                }
                return;
            }
            dernier_ = w;
            depuis_.start();
            abandonne_ = false;
            ouvertes.push_back(classe);
            if (!action_ || !action_(w))
                QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        });
        minuterie_.start(10);
    }
    std::vector<std::string> ouvertes;
    std::vector<std::string> restees;

private:
    std::function<bool(QWidget*)> action_;
    int delaiMs_;
    QTimer minuterie_;
    QPointer<QWidget> dernier_;
    QElapsedTimer depuis_;
    bool abandonne_ = false;
};

} // namespace vttest
