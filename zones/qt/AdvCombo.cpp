#include "zones/qt/AdvCombo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/ImagesControles.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvCombo::TAdvCombo(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, !ThemeAncienStyle())
{
    AvecPolice = true;
    if (ThemeAncienStyle()) {
        Combo = new QComboBox(this);
        // Editable through its own line edit: setEditable would also build the drop-down list
        // and its popup window, never opened on an inert control (made if ever asked for).
        auto* ligne = new QLineEdit(Combo);
        ligne->setPalette(Combo->palette());
        Combo->setLineEdit(ligne);
        Combo->setGeometry(0, 0, largeur, hauteur);
        RendInerte(Combo);
    } else {
        const QPixmap image = plat::Service<TImagesControles>().ImageDerouleCombo();
        ImageDeroule = new QLabel(this);
        ImageDeroule->setContentsMargins(0, 0, 0, 0);
        ImageDeroule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ImageDeroule->setPixmap(image);
        ImageDeroule->setGeometry(0, 0, image.width(), image.height());
        RendInerte(ImageDeroule);
    }
}

TAdvCombo::~TAdvCombo()
{
    delete ImageDeroule;
    delete Combo;
}

void TAdvCombo::PlaceContenu()
{
    if (ThemeAncienStyle()) {
        if (Combo)
            Combo->setGeometry(LargeurBordureGauche, LargeurBordureHaut, LargeurContenu + MargeGauche + MargeDroite,
                               HauteurContenu + MargeHaut + MargeBas);
        return;
    }
    if (!ImageDeroule)
        return;
    const int H = DonneHauteurTotale();
    const QPixmap image = ImageDeroule->pixmap();
    ImageDeroule->setGeometry(width() - image.width() - 1, (H - image.height()) / 2, image.width(), H);
    detail::MonteAuDessus(ImageDeroule);
}

QFont TAdvCombo::DonnePolice() const
{
    return ThemeAncienStyle() && Combo ? Combo->font() : font();
}

void TAdvCombo::FixePolice(const QFont& f)
{
    if (ThemeAncienStyle() && Combo)
        Combo->setFont(f);
    else
        setFont(f);
}

void TAdvCombo::AffecteTexte(const std::string& texte)
{
    if (ThemeAncienStyle()) {
        if (Combo)
            Combo->setEditText(plat::VersQString(texte));
    } else {
        FixeCaption(" " + texte);
    }
}

void TAdvCombo::AffecteCouleurFond(std::int32_t couleur)
{
    if (ThemeAncienStyle() && Combo)
        detail::FixeCouleurFond(Combo, CouleurQt(couleur));
    FixeCouleur(couleur);
}

void TAdvCombo::AffecteCouleurTexte(std::int32_t couleur)
{
    if (ThemeAncienStyle() && Combo)
        detail::FixeCouleurTexte(Combo, CouleurQt(couleur));
}

void TAdvCombo::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    if (ThemeAncienStyle() || !detail::AlignementHorizontal(alignement, a))
        return;
    AlignementCaption = a;
    update();
}

TAdvControle* CreeControleBoiteCombo(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                     int largeur, int hauteur)
{
    auto* c = new TAdvCombo(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->show();
    c->setEnabled(false);
    return c;
}
