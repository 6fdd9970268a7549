#pragma once
// Base of every modal dialog of the program.
// - Escape pressed and released in the dialog cancels it (key preview: the dialog sees the key
//   before its controls; the press is swallowed). Only an Escape whose press the dialog received
//   itself cancels: a press that closed another window (a question, a list's pop-up, a dialog
//   opened from this one) answers there, and its release arriving here does nothing. A held
//   Escape is one press: its repeats start and complete nothing (IgnoreTouchesRepetees).
// - OK goes through ValideOk(): a refused OK keeps the dialog open.
// - Results: ResultatOk, ResultatAnnule, ResultatAbandon ("Précédent" of the wizards).
// - While controls are being set from the model (a TChargementDialogue is alive), the handlers
//   connected with ConnecteModification do not run and nothing is marked modified.
// - The dialog opens centred on its owner and stays inside the screen's available area: when it
//   is shown and each time its size changes (a dialog that grows is moved back inside).
// - Return presses OK wherever the focus is, unless the focused control takes Return itself (a
//   multi-line text, a push button, which presses itself): when it is shown, a dialog without a
//   default button makes its OK the default (the button named "btnOk" or "btnValider", in any
//   letter case, or captioned "OK" or "Valider"; in a wizard step without one, "btnSuivant" or
//   "Suivant"), so that no other button (one that opens another window, "Précédent") gets
//   Return. A dialog that set a default button keeps it; one whose OK does not take Return
//   (auto-default off) keeps that too.
#include <QDialog>
#include <initializer_list>
#include <utility>

#include <string>

#include "platform/TexteAnsi.h"

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace plat {

class TDialogueBase : public QDialog {
    Q_OBJECT
public:
    enum Resultat { ResultatAnnule = QDialog::Rejected, ResultatOk = QDialog::Accepted, ResultatAbandon = 3 };

    explicit TDialogueBase(QWidget* proprietaire = nullptr, Qt::WindowFlags f = {});
    ~TDialogueBase() override;

    // Closes with ResultatOk when ValideOk() agrees; otherwise stays open.
    void accept() override;
    // Closes with ResultatAbandon.
    void Precedent();

    bool EnChargement() const { return chargement_ > 0; }
    // A control was changed by the user since the dialog was loaded.
    bool Modifie() const { return modifie_; }
    void FixeModifie(bool m) { modifie_ = m; }

    // Marks the dialog modified (and runs `traitement`, when given) each time `emetteur`
    // emits `signal` outside loading.
    template <typename Emetteur, typename Signal>
    void ConnecteModification(const Emetteur* emetteur, Signal signal)
    {
        ConnecteModification(emetteur, signal, [] {});
    }
    template <typename Emetteur, typename Signal, typename Traitement>
    void ConnecteModification(const Emetteur* emetteur, Signal signal, Traitement traitement)
    {
        connect(emetteur, signal, this, [this, traitement = std::move(traitement)]() mutable {
            if (EnChargement())
                return;
            modifie_ = true;
            traitement();
        });
    }

protected:
    // Checks the entries before OK closes the dialog (messages are the dialog's own).
    virtual bool ValideOk() { return true; }

    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void FixeBoutonParDefaut();

    friend class TChargementDialogue;
    int chargement_ = 0;
    bool modifie_ = false;
    // An Escape was pressed in this dialog and not released yet.
    bool echapPresse_ = false;
};

// Makes a held Escape one press for the whole application: its auto-repeated presses and
// releases reach no window (a question box, a plain dialog, a list's pop-up, a shortcut would
// each close on one, and the windows beneath would follow one after the other). A held Return
// likewise in a dialog, but for a text that takes lines: its repeats would answer each question
// that comes up before the user has seen it. A repeat is what Qt marks so, and a press carrying
// the time of the same key's release just before it (X11 sends each repeat as a release and a
// press of one time; Qt marks them only when both have arrived together). Installed once per
// application; every dialog of the base installs it.
void IgnoreTouchesRepetees();
// Marks `w` as a text that takes lines, with the widgets inside it: a held Return repeats there
// as in a plain or rich text (a web view whose page is edited, whose keys go to a child widget).
void MarqueTexteALignes(QWidget* w);
// Whether `k` (a press, release or shortcut check) is an auto-repeat, as above.
bool EstToucheRepetee(const QKeyEvent& k);

// Loading guard: controls set while it lives fire no modification handler.
class TChargementDialogue {
public:
    explicit TChargementDialogue(TDialogueBase& dialogue) : dialogue_(dialogue) { ++dialogue_.chargement_; }
    ~TChargementDialogue() { --dialogue_.chargement_; }
    TChargementDialogue(const TChargementDialogue&) = delete;
    TChargementDialogue& operator=(const TChargementDialogue&) = delete;

private:
    TDialogueBase& dialogue_;
};

// A row of buttons pushed to the right, in the given order (OK, then Cancel, as a rule).
QHBoxLayout* LigneBoutons(std::initializer_list<QWidget*> boutons);

// The dialog's OK (default button, captioned `texteOk`, named `nomOk`) and "Annuler" (named
// "btnAnnuler") connected to accept and reject, in a row added at the bottom of `disposition`.
// Returns OK; `annuler`, when given, receives the other button.
QPushButton* AjouteBoutonsOkAnnuler(TDialogueBase* dialogue, QBoxLayout* disposition, const char* nomOk = "btnOK",
                                    VueAnsi texteOk = "OK", QPushButton** annuler = nullptr);

// The selected item's 8-bit text ("" without selection); for a list open to typing, its text.
std::string TexteChoisi(const QComboBox* liste);

} // namespace plat
