/*
 * Hosts an HTML editor inside a zone control and supplies the button that opens the zone's
 * settings from the surface. The editor comes from a factory service, is created with the zone's
 * text, and is then moved inside borders and margins by PlaceContenu. Loading and fetching text
 * are passed straight to it. The button is a separate object handed to the caller, and its clicks
 * go to the surface, not to this control.
 */
#include "zones/qt/AdvTexteHTML.h"

#include <QPointer>
#include <QPushButton>

#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "zones/CommeZone.h"
#include "zones/ControleCadre.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesTexteHTML.h"
#include "zones/ZoneTypeTexteHTML.h"
#include "zones/qt/MontreControle.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

// The "Paramétrage" button: a push button child of the surface, watched, as the surface may
// free it first.
class TBoutonParametrageQt : public TBoutonAcces {
public:
    // Starts hidden at 80 by 20 in the surface's corner; the caller positions it with Place and
    // Dimensionne and reveals it with FixeVisible. It refuses focus, so a click leaves the
    // keyboard focus where it was.
    TBoutonParametrageQt(QWidget* parent, TSurfaceConception* surface)
        : Bouton(new QPushButton(TexteZoneQt(textes::zones::texte_html::Parametrage), parent))
    {
        Bouton->setFocusPolicy(Qt::NoFocus);
        Bouton->setGeometry(0, 0, 80, 20);
        // The button is a child of the surface: the surface outlives every click.
        QObject::connect(Bouton, &QPushButton::clicked, Bouton, [surface] { surface->BtnClickObjetTexteHTML(); });
        Bouton->hide();
    }
    // If the surface has already destroyed the button, the QPointer is null and the delete does
    // nothing.
    ~TBoutonParametrageQt() override { delete Bouton.data(); }
    void Place(int gauche, int haut) override
    {
        if (Bouton)
            Bouton->move(gauche, haut);
    }
    void Dimensionne(int largeur, int hauteur) override
    {
        if (Bouton)
            Bouton->resize(largeur, hauteur);
    }
    void FixeVisible(bool visible) override
    {
        if (!Bouton)
            return;
        Bouton->setVisible(visible);
        // Raised at each showing, so that sibling widgets on the surface do not cover it.
        if (visible)
            Bouton->raise();
    }
    // isHidden reads the button's own flag, so a button set visible counts as visible even while
    // the surface itself is not on screen.
    bool EstVisible() const override { return Bouton && !Bouton->isHidden(); }
    int DonneGauche() const override { return Bouton ? Bouton->x() : 0; }
    int DonneHaut() const override { return Bouton ? Bouton->y() : 0; }
    int DonneLargeur() const override { return Bouton ? Bouton->width() : 0; }
    int DonneHauteur() const override { return Bouton ? Bouton->height() : 0; }

    QPointer<QPushButton> Bouton;
};

} // namespace

TAdvTexteHTML::TAdvTexteHTML(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                             const std::string& texte)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    LargeurContenu = largeur;
    HauteurContenu = hauteur;
    // Created at the control's origin; PlaceContenu later shifts it past the borders and margins.
    Editeur = plat::Service<TFabriqueEditeurHTML>().CreeEditeur(this, 0, 0, largeur, hauteur, texte);
}

TAdvTexteHTML::~TAdvTexteHTML()
{
    // Done in the destructor body, before the base class destroys the child widgets, so the editor
    // still has its widget while it is asked for its text.
    if (Editeur) {
        Editeur->RecupereTexte();
        Editeur.reset();
    }
}

void TAdvTexteHTML::PlaceContenu()
{
    // With a left border of 1 and a left margin of 2, the editor starts at x 3. Its size is the
    // content size alone, borders and margins excluded.
    if (QWidget* w = Editeur ? Editeur->DonneWidget() : nullptr)
        w->setGeometry(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut, LargeurContenu,
                       HauteurContenu);
}

void TAdvTexteHTML::ChargeTexte(const std::string& texte)
{
    if (Editeur)
        Editeur->ChargeTexte(texte);
}

std::string TAdvTexteHTML::RecupereTexte()
{
    return Editeur ? Editeur->RecupereTexte() : std::string();
}

std::unique_ptr<TBoutonAcces> TAdvTexteHTML::CreeBoutonParametrage(TSurfaceConception* proprietaire)
{
    auto* parent = dynamic_cast<QWidget*>(proprietaire);
    // A surface that is not a widget cannot hold a button, so callers must accept null.
    if (!parent)
        return nullptr;
    return std::make_unique<TBoutonParametrageQt>(parent, proprietaire);
}

TAdvControle* CreeControleTexteHTML(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                    int largeur, int hauteur)
{
    const auto* texteHTML = CommeZone<TZoneTypeTexteHTML>(&zone);
    // A zone that CommeZone does not recognise as HTML text gives an editor with empty text.
    return MontreControle(new TAdvTexteHTML(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur,
                                            texteHTML ? texteHTML->Texte : std::string()),
                          largeur, hauteur);
}

void InscritAdvTexteHTML(TRegistreZones& r)
{
    r.InscritControle(ZONE_TEXTE_HTML, CreeControleTexteHTML);
}
