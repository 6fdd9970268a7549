// The main window's menu, main tool bar and palettes, its key preview and the design area's
// wheel and click.
#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "designer/AppelsTraitements.h"
#include "designer/ClasseursOnglets.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ProprietesPage.h"
#include "designer/TextesGestionnaire.h"
#include "designer/qt/AjoutTraitementQt.h"
#include "designer/qt/ClavierConcepteur.h"
#include "designer/qt/FenOrdreBlocs.h"
#include "formula/qt/FOrdonnerFormules.h"
#include "platform/Pompe.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/AideProgramme.h"
#include "shell/TextesCommandes.h"
#include "shell/qt/ActionsFenPrinc.h"
#include "shell/qt/FenChoixTrtAppelant.h"
#include "shell/qt/FenMessageInfo.h"
#include "shell/qt/FenPrinc.h"
#include "tasks/qt/FenListeTotaleLiens.h"

namespace tx = textes::shell;

namespace {

// Wheel and click of the design area's viewport: a wheel step down or up, a click released.
class FiltreContainer : public QObject {
public:
    // The filter is a QObject child of `proprietaire` and dies with it, so callbacks that capture
    // the owner stay valid as long as the filter can run.
    FiltreContainer(QObject* proprietaire, std::function<void()> bas, std::function<void()> haut,
                    std::function<void()> clic)
        : QObject(proprietaire), bas_(std::move(bas)), haut_(std::move(haut)), clic_(std::move(clic))
    {
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // Returning true keeps the wheel event from the scroll area, which would otherwise add its
        // own scrolling to the step made here. A purely horizontal turn (y of 0) is consumed too
        // and moves nothing.
        if (e->type() == QEvent::Wheel) {
            const QPoint pas = static_cast<QWheelEvent*>(e)->angleDelta();
            if (pas.y() < 0)
                bas_();
            else if (pas.y() > 0)
                haut_();
            return true;
        }
        // The callback runs for whichever button is released, and the event then goes on to the
        // viewport as usual.
        if (e->type() == QEvent::MouseButtonRelease)
            clic_();
        return QObject::eventFilter(objet, e);
    }

private:
    std::function<void()> bas_, haut_, clic_;
};

} // namespace

void TFenPrinc::ConstruitPalettes()
{
    actions_->ConstruitPalettes(PaletteModeFiche, PaletteTrtsNonVisuels, PaletteModeSource);
    // The filter sits on the viewport because that is the widget of a QScrollArea that receives
    // the wheel and mouse events.
    Container->viewport()->installEventFilter(new FiltreContainer(
        this, [this] { ContainerMouseWheelDown(); }, [this] { ContainerMouseWheelUp(); }, [this] { ContainerClick(); }));
    QScrollBar* barre = Container->verticalScrollBar();
    // While the end is being followed, each change of the range moves the view to the new maximum.
    // With the view at 900 of 900, a redraw that brings the maximum to 1200 puts it at 1200.
    connect(barre, &QScrollBar::rangeChanged, this, [this, barre](int, int maximum) {
        if (suitFinContainer_)
            barre->setValue(maximum);
    });
    // This can only end the following, never start it: the first value other than the maximum,
    // such as a wheel step up from 1200 to 1150, clears the flag, and later growth then leaves the
    // view alone.
    connect(barre, &QScrollBar::valueChanged, this,
            [this, barre](int valeur) { suitFinContainer_ = suitFinContainer_ && valeur == barre->maximum(); });
}

bool TFenPrinc::FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs)
{
    if (FenMessageInfo)
        FenMessageInfo->Masque();
    return TransmetToucheConcepteur(touche, modificateurs);
}

void TFenPrinc::ContainerMouseWheelDown()
{
    QScrollBar* barre = Container->verticalScrollBar();
    // No upper bound is needed, as QScrollBar clamps the value: with a maximum of 320, a step from
    // 300 stops at 320.
    barre->setValue(barre->value() + 50);
}

void TFenPrinc::ContainerMouseWheelUp()
{
    QScrollBar* barre = Container->verticalScrollBar();
    barre->setValue(std::max(0, barre->value() - 50));
}

void TFenPrinc::ContainerClick()
{
    QScrollBar* barre = Container->verticalScrollBar();
    // The position is read before the focus moves and put back afterwards, so a click leaves the
    // view where it was even if the focus change scrolls it.
    const int position = barre->value();
    PourMouseWheel->setFocus();
    barre->setValue(position);
}

// Runs a command that reports by its result whether it changed the document. Only true marks the
// QRB as modified, so a command must return false when it is cancelled or has nothing to work on.
void TFenPrinc::ExecuteCommandeDocument(bool (TFenPrinc::*commande)())
{
    if (!(this->*commande)())
        return;
    if (TGestionnaireFenetrePerso* g = controleur_.Gestionnaire())
        g->MarqueModifie(true);
}

bool TFenPrinc::spbProprietesGeneralesClick()
{
    return EditeProprietesGenerales();
}

bool TFenPrinc::spbAjoutTraitementClick()
{
    if (!controleur_.Gestionnaire() || !StructureQRBCourante)
        return false;
    const bool ajoute = AjouteTraitement(StructureQRBCourante->Visionneur, this, nullptr, nullptr);
    Container->verticalScrollBar()->setValue(FinContainer);
    return ajoute;
}

// Shared path of the commands that add a structure. `ajout` is a plain function pointer, so the
// callers' lambdas must capture nothing, and it isn't called when no manager is open.
bool TFenPrinc::AjouteStructure(bool (*ajout)())
{
    if (!controleur_.Gestionnaire() || !ajout())
        return false;
    // The redraw is posted before the call to SuitFinContainer below, which counts on the redraw
    // having been done first.
    PosteMessage(MSG_REAFFICHAGE);
    Container->verticalScrollBar()->setValue(FinContainer);
    // Once redrawn, the end is lower: the view goes there, where the addition shows.
    QPointer<TFenPrinc> moi(this);
    // The call runs later from the event loop, when the window may be gone; the QPointer is null
    // by then and the call does nothing.
    plat::PosteAppel([moi] {
        if (moi)
            moi->SuitFinContainer();
    });
    return true;
}

void TFenPrinc::SuitFinContainer()
{
    QScrollBar* barre = Container->verticalScrollBar();
    barre->setValue(barre->maximum());
    // From here the range handler set in ConstruitPalettes holds the view at the end until the
    // scroll bar's value leaves the maximum.
    suitFinContainer_ = true;
}

bool TFenPrinc::spbAjoutClasseurOngletsClick()
{
    return AjouteStructure([] { return AjouteClasseurOnglets(nullptr); });
}

bool TFenPrinc::spbDelimiteurCreationClick()
{
    return AjouteStructure([] { return AjouteDelimiteurCreation(); });
}

bool TFenPrinc::spbConteneurFlottantClick()
{
    return AjouteStructure([] { return AjouteConteneurFlottant(); });
}

bool TFenPrinc::spbListeLiensClick()
{
    if (!controleur_.Gestionnaire() || !StructureQRBCourante)
        return false;
    TFenListeTotaleLiens fen(this);
    fen.exec();
    // The dialog's exec result is not consulted: Modifie() alone decides whether the document gets
    // marked.
    return fen.Modifie();
}

bool TFenPrinc::spbOrdreBlocsClick()
{
    if (!controleur_.Gestionnaire() || !StructureQRBCourante)
        return false;
    TFenOrdreBlocsQRB fen(this, 65535, nullptr);
    // Validity is tested first, so a dialog that is not valid is never shown; like a cancel, it
    // returns false and posts no redraw.
    if (!fen.EstValide() || fen.exec() != TFenOrdreBlocsQRB::ResultatOk)
        return false;
    PosteMessage(MSG_REAFFICHAGE);
    return true;
}

void TFenPrinc::spbRetourTrtAppelantClick()
{
    if (StructureQRBCourante)
        RetourneTraitementAppelant();
}

bool TFenPrinc::ChoisitAppelant(const std::vector<std::string>& entrees, std::string& choix)
{
    TFenChoixTrtAppelant fen(this, entrees, choix);
    return fen.exec() == TFenChoixTrtAppelant::ResultatOk;
}

void TFenPrinc::OuvreListeFormulesStyles(QWidget* proprietaire, TtplBlocQRB* bloc)
{
    TFenOrdonnerFormules fen(proprietaire, bloc);
    fen.exec();
}

void TFenPrinc::menuAideClick()
{
    OuvreAide(controleur_.LecteurPdf);
}
