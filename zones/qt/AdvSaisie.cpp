#include "zones/qt/AdvSaisie.h"

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/AdvImg.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvSaisie::TAdvSaisie(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, !ThemeAncienStyle())
{
    AvecPolice = true;
    if (!ThemeAncienStyle())
        return;
    // Inert on the surface: the field is drawn in paintEvent rather than being a line edit.
    // The caption and the picture are made when first asked for: on the surface both stay empty,
    // which shows as nothing, and a large screen holds thousands of inputs.
    Champ = true;
    RectChamp = QRect(0, 0, largeur, HauteurChamp(font()));
    ParentBackground = true;
}

TAdvSaisie::~TAdvSaisie()
{
    delete Image;
    delete Libelle;
}

QLabel* TAdvSaisie::FaitLibelle()
{
    if (!Libelle) {
        Libelle = detail::NouveauLibelle(this, QString(), false);
        Libelle->move(0, 0);
        Libelle->show();
        // Under the other parts, as the first child made.
        Libelle->lower();
    }
    return Libelle;
}

TAdvImg* TAdvSaisie::FaitImage()
{
    if (!Image) {
        Image = new TAdvImg(this, 0, 0, 0, 0, false);
        Image->show();
        // Above the caption, under the other parts.
        Image->lower();
        if (Libelle)
            Libelle->lower();
    }
    return Image;
}

int TAdvSaisie::HauteurChamp(const QFont& police) const
{
    // The same for every field of a style and font: measured once (resolving the font's metrics
    // costs more than the rest of the control).
    struct Mesure {
        const QStyle* style;
        QFont police;
        int hauteur;
    };
    static std::vector<Mesure> mesures;
    for (const Mesure& m : mesures)
        if (m.style == style() && m.police == police)
            return m.hauteur;
    const int hauteur = MesureHauteurChamp(police);
    mesures.push_back({style(), police, hauteur});
    return hauteur;
}

int TAdvSaisie::MesureHauteurChamp(const QFont& police) const
{
    // A line edit's size hint: the line and its margins, grown by the style for its frame.
    const QFontMetrics fm(police);
    const int icone = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int h = std::max(fm.height(), std::max(14, icone - 2)) + 2;
    const int w = fm.horizontalAdvance(QLatin1Char('x')) * 17 + 4;
    QStyleOptionFrame opt;
    opt.initFrom(this);
    opt.rect = RectChamp;
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, h), this).height();
}

void TAdvSaisie::PlaceContenu()
{
    if (!ThemeAncienStyle() || !Champ)
        return;
    const int H = DonneHauteurTotale();
    int x = LargeurBordureGauche;
    int partLibelle = 0;
    if (Libelle && !Libelle->text().isEmpty()) {
        Libelle->adjustSize();
        const int haut = RectChamp.height() > Libelle->height() ? (H - Libelle->height()) / 2
                                                                 : LargeurBordureHaut + MargeHaut;
        Libelle->move(x, haut);
        partLibelle = Libelle->width() + 5;
        x += partLibelle;
    }
    RectChamp.moveTo(x, (H - RectChamp.height()) / 2);
    const bool avecImage = Image && !Image->EstVide();
    const QPixmap image = avecImage ? Image->DonneImage() : QPixmap();
    const int partImage = avecImage ? image.width() + 5 : 0;
    RectChamp.setWidth(LargeurContenu + MargeGauche + MargeDroite - (partLibelle + 1) - partImage);
    update();
    if (avecImage) {
        Image->resize(image.width(), image.height());
        if (Image->Image)
            Image->Image->resize(image.width(), image.height());
        Image->move(RectChamp.x() + RectChamp.width() + 5, (H - image.height()) / 2);
    }
}

QFont TAdvSaisie::DonnePolice() const
{
    // Resolved against the control's font at each call, as a child widget's font would be.
    return ThemeAncienStyle() && Champ && PoliceChamp ? PoliceChamp->resolve(font()) : font();
}

void TAdvSaisie::FixePolice(const QFont& f)
{
    if (ThemeAncienStyle() && Champ) {
        PoliceChamp = f;
        RectChamp.setHeight(HauteurChamp(DonnePolice()));
        update();
    } else {
        setFont(f);
    }
}

void TAdvSaisie::AffecteTexte(const std::string& texte)
{
    if (ThemeAncienStyle()) {
        if (Champ) {
            TexteChamp = plat::VersQString(texte);
            update();
        }
    } else {
        FixeCaption(" " + texte);
    }
}

void TAdvSaisie::AffecteCouleurFond(std::int32_t couleur)
{
    FixeCouleur(couleur);
}

void TAdvSaisie::AffecteCouleurTexte(std::int32_t couleur)
{
    if (ThemeAncienStyle()) {
        if (Champ) {
            CouleurTexte = CouleurQt(couleur);
            update();
        }
    } else {
        detail::FixeCouleurTexte(this, CouleurQt(couleur));
    }
}

void TAdvSaisie::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    if (!detail::AlignementHorizontal(alignement, a))
        return;
    if (ThemeAncienStyle()) {
        if (Champ) {
            AlignementChamp = a | Qt::AlignVCenter;
            update();
        }
    } else {
        AlignementCaption = a;
        update();
    }
}

std::string TAdvSaisie::DonneTexteLibelle() const
{
    return Libelle ? plat::DepuisQString(Libelle->text()) : std::string();
}

bool TAdvSaisie::DonnePoliceLibelle(TPoliceZone& police) const
{
    // A caption not made yet has the control's font.
    if (!Champ)
        return false;
    PoliceZone(Libelle ? Libelle->font() : font(), police);
    return true;
}

void TAdvSaisie::AffectePoliceLibelle(const TPoliceZone& police)
{
    if (!Champ)
        return;
    QLabel* l = FaitLibelle();
    l->setFont(PoliceQt(police));
    l->adjustSize();
}

int TAdvSaisie::DonneHauteurLibelle() const
{
    // An auto-sized label is one line of its caption high.
    if (!Champ)
        return 0;
    return plat::MesureTexteWindows(Libelle ? Libelle->font() : font(), Libelle ? Libelle->text() : QString()).Hauteur;
}

QColor TAdvSaisie::DonneCouleurTexteChamp() const
{
    return PaletteChamp().color(QPalette::Text);
}

QPalette TAdvSaisie::PaletteChamp() const
{
    return detail::PaletteColoree(palette(), QColor(), CouleurTexte);
}

void TAdvSaisie::paintEvent(QPaintEvent* e)
{
    TAdvControleQt::paintEvent(e);
    if (!Champ || RectChamp.isEmpty())
        return;
    // What a framed line edit in the field's rectangle would paint.
    QPainter p(this);
    p.translate(RectChamp.topLeft());
    const QRect champ(QPoint(0, 0), RectChamp.size());
    p.setClipRect(champ);
    QStyleOptionFrame opt;
    opt.initFrom(this);
    opt.rect = champ;
    opt.palette = PaletteChamp();
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    const QRect contenu = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    detail::DessineTexteLigne(p, contenu, TexteChamp, DonnePolice(), AlignementChamp,
                              opt.palette.color(QPalette::Text));
}

TAdvControle* CreeControleSaisie(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                 int largeur, int hauteur)
{
    auto* c = new TAdvSaisie(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    c->setEnabled(false);
    return c;
}

void InscritAdvSaisie(TRegistreZones& r)
{
    r.InscritControle(ZONE_SAISIE, CreeControleSaisie);
}
