#pragma once
// Closes the modal dialogs that come up with their OK, as a user accepting them untouched.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "support/AttenteGui.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vttest {

// Whether the button is the dialog's OK.
inline bool EstOk(const QAbstractButton* b)
{
    const QString nom = b->objectName().toLower();
    const QString texte = b->text().remove('&');
    return nom == "btnok" || nom == "btnvalider" || texte == "OK" || texte == "Ok" || texte == "Valider";
}

// Closes every modal dialog that comes up with its OK, through the walk given for its class
// when there is one (the walk opens the windows the dialog leads to, then presses its OK).
// Records each dialog's class, and the dialogs that refused their OK or have none (those are
// closed without accepting).
class AccepteDialogues {
public:
    using Parcours = std::function<void(QDialog*)>;
    explicit AccepteDialogues(std::map<std::string, Parcours> parcours = {}) : parcours_(std::move(parcours))
    {
        Arme();
    }
    std::vector<std::string> vus, refus;

    // Presses `ok` and records a refusal when the dialog stays up.
    void Valide(QDialog* d, QAbstractButton* ok)
    {
        ok->click();
        if (d->isVisible()) {
            refus.push_back(std::string(d->metaObject()->className()) + " refused its OK");
            d->reject();
        }
    }

private:
    // One shot at a time, armed again before a dialog is handled, so that the dialogs a walk
    // opens are handled inside their own modal loop.
    void Arme() { QTimer::singleShot(10, &contexte_, [this] { Examine(); }); }

    void Examine()
    {
        Arme();
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || enCours_.count(d))
            return;
        enCours_.insert(d);
        const std::string classe = d->metaObject()->className();
        vus.push_back(classe);
        if (auto it = parcours_.find(classe); it != parcours_.end()) {
            it->second(d);
        } else {
            // Some dialogs enable their OK shortly after they are shown.
            QAbstractButton* ok = nullptr;
            bool desactive = false;
            Attends([d, &ok, &desactive] {
                desactive = false;
                for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
                    if (b->isVisibleTo(d) && EstOk(b)) {
                        if (b->isEnabled()) {
                            ok = b;
                            return true;
                        }
                        desactive = true;
                    }
                return !desactive;
            });
            if (ok) {
                Valide(d, ok);
            } else {
                refus.push_back(classe + " has no OK");
                d->reject();
            }
        }
        enCours_.erase(d);
    }

    std::map<std::string, Parcours> parcours_;
    std::set<QDialog*> enCours_;
    QObject contexte_;
};

} // namespace vttest
