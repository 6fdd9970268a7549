#pragma once
// Base of the processing-step editors (agenda, export, import, scanner, cube). One form serves
// two uses:
// - embedded: created once, hidden, placed in the main window's central panel when a QRB of its
//   kind is opened (TEditeurTraitement, driven by the dossier manager); OK and Annuler are
//   hidden and Escape does nothing;
// - modal: a short-lived instance on another QRB, from a task (ExecuteEditeurTraitementLie):
//   sizeable border, OK and Annuler shown, Escape released cancels; OK writes the settings
//   (SauveTraitement) and stays open when they are refused.
// While ChargeTraitement fills the controls a TChargementDialogue lives (EnChargement()): the
// handlers connected with ConnecteMarqueModifie then neither run nor mark the QRB modified.
#include <functional>
#include <string>
#include <utility>

#include "designer/ServicesGestionnaire.h"
#include "platform/qt/DialogueBase.h"

class QHBoxLayout;
class QPushButton;

class TFormeEditeurTraitement : public plat::TDialogueBase, public TEditeurTraitement {
    Q_OBJECT
public:
    TFormeEditeurTraitement(QWidget* proprietaire, bool modal);

    bool EstModal() const { return modal_; }

    // Embedded use: into the layout of the parent (the central panel) once, then shown.
    void Montre() override;
    void Masque() override;

    // Embedded use: nothing (Escape and the like never close the editor).
    void reject() override;

protected:
    // The OK and Annuler row, to be put at the bottom of the form by the editor.
    QHBoxLayout* LigneBoutonsModaux();
    // Marks the open QRB modified (TGestionnaireFenetrePerso::MarqueModifie), unless loading.
    void MarqueModifie();
    // Runs `traitement` then marks modified each time `emetteur` emits `signal`, unless loading.
    template <typename Emetteur, typename Signal, typename Traitement>
    void ConnecteMarqueModifie(const Emetteur* emetteur, Signal signal, Traitement traitement)
    {
        connect(emetteur, signal, this, [this, traitement = std::move(traitement)]() mutable {
            if (EnChargement())
                return;
            traitement();
            MarqueModifie();
        });
    }
    template <typename Emetteur, typename Signal>
    void ConnecteMarqueModifie(const Emetteur* emetteur, Signal signal)
    {
        ConnecteMarqueModifie(emetteur, signal, [] {});
    }

    // Modal OK: the settings go into the current document; refused, the form stays open.
    bool ValideOk() override { return SauveTraitement(); }
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool modal_;

    // The controls, each named after its field.
    QPushButton* btnOK = nullptr;      // "OK", modal use only
    QPushButton* btnAnnuler = nullptr; // "Annuler", modal use only
};

// Factory of the editor of one kind: a new form owned by `proprietaire`, embedded or modal.
using FabriqueEditeurTraitement = std::function<TFormeEditeurTraitement*(QWidget* proprietaire, bool modal)>;
// Registers the factory of a kind (the program does it at start for every editor it has).
void InscritEditeurTraitement(GenreEditeurTraitement genre, FabriqueEditeurTraitement fabrique);
// The registered factory; null when the kind has none.
const FabriqueEditeurTraitement* DonneFabriqueEditeurTraitement(GenreEditeurTraitement genre);

// The embedded editors of the main window, created at the first request of their kind as
// children of its central panel and hidden; they live as long as this holder.
class TEditeursTraitementIntegres {
public:
    explicit TEditeursTraitementIntegres(QWidget* panneauCentral) : panneau_(panneauCentral) {}
    // The editor of that kind; null when no factory is registered for it.
    TEditeurTraitement* Donne(GenreEditeurTraitement genre);

private:
    QWidget* panneau_;
    TFormeEditeurTraitement* editeurs_[5] = {};
};

// The modal use from a task: the QRB at `chemin` made the current document for the time of the
// dialog (the previous one restored on every path), the editor of its first step's kind created
// modal, `prepare` given it before loading (lent data), ChargeTraitement, the modal run, and
// on OK the file written. False when the file cannot be read, its step has no editor, the
// dialog is cancelled or the file cannot be written.
bool ExecuteEditeurTraitementLie(QWidget* proprietaire, const std::string& chemin,
                                 const std::function<void(TFormeEditeurTraitement&)>& prepare = {});
