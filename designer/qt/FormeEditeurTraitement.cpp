/*
 * Builds the processing-step forms and hands them out, either as controls of the central panel or
 * as modal dialogs; the flag given at construction decides the buttons, the window flags and the
 * effect of Escape. Both uses take their form from one registry of factories, so a kind must be
 * registered before it is asked for. The embedded path keeps one form per kind and reuses it,
 * while the modal path creates, prepares, loads, runs and destroys a form within a single call.
 */
#include "designer/qt/FormeEditeurTraitement.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <map>
#include <memory>

#include "designer/EditeurTraitement.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "qrb/StructQRB.h"

TFormeEditeurTraitement::TFormeEditeurTraitement(QWidget* proprietaire, bool modal)
    : plat::TDialogueBase(proprietaire, modal ? Qt::Dialog : Qt::Widget), modal_(modal)
{
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    btnOK->setVisible(modal);
    btnAnnuler->setVisible(modal);
    // Otherwise Enter typed in a field of the dialog could press one of these buttons.
    btnOK->setAutoDefault(false);
    btnAnnuler->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &TFormeEditeurTraitement::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFormeEditeurTraitement::reject);
    if (modal) {
        setSizeGripEnabled(true);
    } else {
        // A child control of the central panel, not a window.
        setWindowFlags(Qt::Widget);
        setModal(false);
    }
}

void TFormeEditeurTraitement::Montre()
{
    // indexOf is negative only while the form is not in the layout, so later calls do not add it
    // again.
    if (QWidget* parent = parentWidget(); parent && parent->layout() && parent->layout()->indexOf(this) < 0)
        parent->layout()->addWidget(this);
    show();
}

void TFormeEditeurTraitement::Masque()
{
    hide();
}

void TFormeEditeurTraitement::reject()
{
    // The base version would hide the form, leaving an empty central panel.
    if (modal_)
        plat::TDialogueBase::reject();
}

QHBoxLayout* TFormeEditeurTraitement::LigneBoutonsModaux()
{
    return plat::LigneBoutons({btnOK, btnAnnuler});
}

void TFormeEditeurTraitement::MarqueModifie()
{
    if (!EnChargement() && GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(true);
}

void TFormeEditeurTraitement::keyPressEvent(QKeyEvent* e)
{
    // Embedded, neither Escape nor Enter acts on the form as a dialog.
    if (!modal_ && (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // Ignored, the key goes on to the parent widget.
        e->ignore();
        return;
    }
    plat::TDialogueBase::keyPressEvent(e);
}

namespace {

std::map<GenreEditeurTraitement, FabriqueEditeurTraitement>& Fabriques()
{
    // Built at the first call, so registering works even from another file's static
    // initialisation.
    static std::map<GenreEditeurTraitement, FabriqueEditeurTraitement> fabriques;
    return fabriques;
}

} // namespace

void InscritEditeurTraitement(GenreEditeurTraitement genre, FabriqueEditeurTraitement fabrique)
{
    // Registering a kind again replaces its factory.
    Fabriques()[genre] = std::move(fabrique);
}

const FabriqueEditeurTraitement* DonneFabriqueEditeurTraitement(GenreEditeurTraitement genre)
{
    auto it = Fabriques().find(genre);
    // An empty function counts as no factory. The address stays valid as the map grows, since its
    // entries do not move.
    return it == Fabriques().end() || !it->second ? nullptr : &it->second;
}

TEditeurTraitement* TEditeursTraitementIntegres::Donne(GenreEditeurTraitement genre)
{
    // A reference to the slot, so the assignment below fills it. The kind's value must lie between
    // 0 and 4; a failed creation leaves null and is tried again next time.
    TFormeEditeurTraitement*& editeur = editeurs_[static_cast<int>(genre)];
    if (!editeur) {
        const FabriqueEditeurTraitement* fabrique = DonneFabriqueEditeurTraitement(genre);
        if (!fabrique)
            return nullptr;
        // Owned by the central panel, as every other control of the main window.
        editeur = (*fabrique)(panneau_, false);
        if (editeur)
            editeur->hide();
    }
    return editeur;
}

bool ExecuteEditeurTraitementLie(QWidget* proprietaire, const std::string& chemin,
                                 const std::function<void(TFormeEditeurTraitement&)>& prepare)
{
    return EditeTraitementLie(chemin, [&](TStructureQRB& document) {
        const TtplBlocQRB* traitement = document.TrouveBloc("tpl_traitement", 0);
        const std::optional<GenreEditeurTraitement> genre =
            GenreEditeurDuType(traitement ? traitement->DonneTypeTraitement() : -1);
        const FabriqueEditeurTraitement* fabrique = genre ? DonneFabriqueEditeurTraitement(*genre) : nullptr;
        if (!fabrique)
            return false;
        // Deleted on leaving the callback, although it has a parent: it does not pile up under the
        // owner.
        std::unique_ptr<TFormeEditeurTraitement> editeur((*fabrique)(proprietaire, true));
        if (!editeur)
            return false;
        if (prepare)
            prepare(*editeur);
        editeur->ChargeTraitement();
        // OK has already written the settings into the document (ValideOk).
        return editeur->exec() == plat::TDialogueBase::ResultatOk;
    });
}
