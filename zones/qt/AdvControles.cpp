/*
 * Implements the concrete design controls as Qt widgets, with the shared painting, colouring and
 * picture loading they rest on. The base class paints colour and caption and looks after the
 * border panels and the marker; derived controls add child widgets and forward font, text and
 * colour calls to them. Inherited border, padding and content sizes are turned into child
 * positions by the PlaceContenu methods, so those sizes must be set before they run. Input field
 * and combo box have two builds chosen by ThemeAncienStyle: a real Qt widget, or a bordered box
 * that paints its caption.
 */
#include "zones/qt/AdvControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "base/EsBinaire.h"
#include "base/Identifiants.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"

// ---------------------------------------------------------------------------------------------
// Helpers

QColor CouleurQt(std::int32_t couleur)
{
    // A top byte of FF marks a code rather than a colour: the low byte picks an entry of the
    // table, so 0xFF00000F gives F0F0F0, and an unlisted code gives C0C0C0. The unsigned copy
    // keeps the mask and shifts free of sign effects, since such values are negative as a signed
    // integer.
    const auto c = static_cast<std::uint32_t>(couleur);
    if ((c & 0xFF000000u) == 0xFF000000u) {
        switch (c & 0xFF) {
        case 1: return QColor(0x00, 0x80, 0x80);
        case 2: return QColor(0x99, 0xB4, 0xD1);
        case 5: return QColor(0xFF, 0xFF, 0xFF);
        case 9: return QColor(0x00, 0x00, 0x00);
        case 10: return QColor(0xB4, 0xB4, 0xB4);
        case 12: return QColor(0xAB, 0xAB, 0xAB);
        case 15: return QColor(0xF0, 0xF0, 0xF0);
        case 18: return QColor(0x00, 0x00, 0x00);
        case 20: return QColor(0xFF, 0xFF, 0xFF);
        default: return QColor(0xC0, 0xC0, 0xC0);
        }
    }
    // Red sits in the lowest byte, the reverse of the usual RRGGBB reading: 0x00FF8000 gives red
    // 0, green 128, blue 255. A top byte other than FF is ignored.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QFont PoliceQt(const TPoliceZone& police, int pixelsParPouce)
{
    QFont f(plat::VersQString(police.Nom));
    // Points become pixels at 72 points to the inch, and the added 36 rounds to nearest: 8 points
    // at 96 pixels per inch give (768 + 36) / 72 = 11. Qt rejects a pixel size of zero or less,
    // hence the floor of 1.
    const int pixels = (police.Taille * pixelsParPouce + 36) / 72;
    f.setPixelSize(pixels > 0 ? pixels : 1);
    f.setBold(police.Gras);
    f.setItalic(police.Italique);
    f.setUnderline(police.Souligne);
    f.setStrikeOut(police.Barre);
    return f;
}

void RendInerte(QWidget* w)
{
    // Qt then delivers mouse events as if the widget and its children were not there, so a click
    // reaches what lies beneath; NoFocus also keeps Tab from stopping on it.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
}

namespace {

QString CheminQt(const std::string& chemin)
{
    return QString::fromUtf8(plat::CheminSysteme(chemin));
}

// Loads a picture file; on failure shows the loader's error text and gives a null picture.
QPixmap ChargePixmap(const std::string& chemin)
{
    QImageReader lecteur(CheminQt(chemin));
    const QImage image = lecteur.read();
    if (image.isNull()) {
        plat::Messages().Information("", plat::DepuisQString(lecteur.errorString()));
        return {};
    }
    return QPixmap::fromImage(image);
}

void FixeCouleurFond(QWidget* w, const QColor& c)
{
    // Qt widget classes fill their background from different palette roles, such as Window for a
    // label and Base for a line edit, so all three are set. Without autoFillBackground a plain
    // child widget or label would not paint the colour at all.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void FixeCouleurTexte(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// Label caption alignment of an alignment code; false for a code other than 1, 2 or 3.
bool AlignementHorizontal(int code, Qt::Alignment& a)
{
    switch (code) {
    case 1: a = Qt::AlignLeft; return true;
    case 2: a = Qt::AlignRight; return true;
    case 3: a = Qt::AlignHCenter; return true;
    default: return false;
    }
}

QLabel* NouveauLibelle(QWidget* parent, const QString& texte, bool gras)
{
    auto* l = new QLabel(texte, parent);
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->setAutoFillBackground(false);
    l->adjustSize();
    RendInerte(l);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Background tiles

namespace {

// The tile widget is watched: it may go first with its owner.
class TTuileQt : public TGestImagesFond::TTuile {
public:
    // The watched pointer turns null when the owner has already deleted the label, so the delete
    // then does nothing instead of freeing it twice.
    ~TTuileQt() override { delete Widget.data(); }
    QPointer<QLabel> Widget;
};

} // namespace

std::unique_ptr<TGestImagesFond::TTuile> TGestImagesFondQt::FabriqueTuile(int gauche, int haut, bool etirer)
{
    if (!proprietaire_)
        return nullptr;
    const QPixmap image = ChargePixmap(Chemin);
    if (image.isNull())
        return nullptr;
    auto tuile = std::make_unique<TTuileQt>();
    tuile->Widget = new QLabel(proprietaire_);
    tuile->Widget->setContentsMargins(0, 0, 0, 0);
    tuile->Widget->setScaledContents(etirer);
    tuile->Widget->setPixmap(image);
    tuile->Widget->setGeometry(gauche, haut, image.width(), image.height());
    RendInerte(tuile->Widget);
    tuile->Widget->show();
    tuile->Largeur = image.width();
    tuile->Hauteur = image.height();
    return tuile;
}

QLabel* TGestImagesFondQt::DonneWidgetTuile(int i) const
{
    // The cast relies on FabriqueTuile making the tiles of this class as TTuileQt. The index must
    // name an existing tile; the result is null when its label has already gone with the owner.
    return static_cast<const TTuileQt*>(DonneTuile(i))->Widget;
}

// ---------------------------------------------------------------------------------------------
// Base

TAdvControleQt::TAdvControleQt(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                               bool avecBordures)
    : QWidget(proprietaire), TAdvControle(avecBordures)
{
    setGeometry(gauche, haut, largeur, hauteur);
    RendInerte(this);
    if (avecBordures) {
        // All four panels are created at once with no size and stay invisible until PlacePanneaux
        // gives them the rectangles of a real border. Without borders the pointers stay null,
        // which the panel methods test for.
        for (QWidget** p : {&PanneauHaut, &PanneauBas, &PanneauGauche, &PanneauDroit}) {
            *p = new QWidget(this);
            (*p)->setGeometry(0, 0, 0, 0);
            FixeCouleurFond(*p, QColor(0xF0, 0xF0, 0xF0));
            RendInerte(*p);
        }
    }
}

TAdvControleQt::~TAdvControleQt()
{
    // The marker may sit on a widget other than this one. Here QWidget has not yet deleted the
    // children, but a derived class that deletes the support in its own destructor must remove the
    // marker first, as TAdvCac does.
    MasqueMarqueurMobile();
}

void TAdvControleQt::PlacePanneaux()
{
    auto place = [](QWidget* w, const TRectPanneau& r) {
        if (w) {
            w->setGeometry(r.Gauche, r.Haut, r.Largeur, r.Hauteur);
            w->raise();
        }
    };
    place(PanneauHaut, RectHaut);
    place(PanneauBas, RectBas);
    place(PanneauGauche, RectGauche);
    place(PanneauDroit, RectDroit);
}

void TAdvControleQt::ColorePanneaux(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
{
    if (PanneauGauche)
        FixeCouleurFond(PanneauGauche, CouleurQt(gauche));
    if (PanneauHaut)
        FixeCouleurFond(PanneauHaut, CouleurQt(haut));
    if (PanneauDroit)
        FixeCouleurFond(PanneauDroit, CouleurQt(droite));
    if (PanneauBas)
        FixeCouleurFond(PanneauBas, CouleurQt(bas));
}

void TAdvControleQt::AfficheMarqueurMobile()
{
    if (MarqueurMobile)
        return;
    MarqueurMobile = new QLabel(SupportMarqueur());
    const QPixmap image = ImageMobileOk();
    MarqueurMobile->setPixmap(image);
    MarqueurMobile->setAutoFillBackground(true);
    MarqueurMobile->setGeometry(1, 1, image.width(), image.height());
    RendInerte(MarqueurMobile);
    MarqueurMobile->raise();
    MarqueurMobile->show();
}

void TAdvControleQt::MasqueMarqueurMobile()
{
    delete MarqueurMobile;
    MarqueurMobile = nullptr;
}

void TAdvControleQt::FixeCouleur(std::int32_t couleur)
{
    Couleur = CouleurQt(couleur);
    update();
}

void TAdvControleQt::FixeCaption(const std::string& texte)
{
    Caption = plat::VersQString(texte);
    update();
}

std::string TAdvControleQt::DonneCaption() const
{
    return plat::DepuisQString(Caption);
}

void TAdvControleQt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // With ParentBackground set nothing is filled, so what lies behind shows through and Couleur
    // has no visible effect on the box. The caption is drawn over the whole rectangle, vertical
    // centring being added to whatever AlignementCaption holds.
    if (!ParentBackground)
        p.fillRect(rect(), Couleur);
    if (!Caption.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), static_cast<int>(AlignementCaption | Qt::AlignVCenter) | Qt::TextSingleLine, Caption);
    }
}

void TAdvControleQt::childEvent(QChildEvent* e)
{
    QWidget::childEvent(e);
}

// ---------------------------------------------------------------------------------------------
// Text label

TAdvLibelle::TAdvLibelle(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                         const std::string& texte)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    Libelle = new QLabel(plat::VersQString(texte), this);
    Libelle->setGeometry(0, 0, largeur, hauteur);
    Libelle->setAutoFillBackground(false);
    Libelle->setWordWrap(true);
    Libelle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RendInerte(Libelle);
    ParentBackground = true;
    ImagesFond = std::make_unique<TGestImagesFondQt>(this);
}

TAdvLibelle::~TAdvLibelle()
{
    ImagesFond.reset();
    delete Libelle;
}

void TAdvLibelle::PlaceContenu()
{
    if (Impression)
        Libelle->setGeometry(0, 0, LargeurContenu, HauteurContenu);
    else
        Libelle->setGeometry(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut,
                             LargeurContenu + MargeGauche + MargeDroite, HauteurContenu + MargeHaut + MargeBas);
    // The order fixes the stacking: tiles at the back, the text raised above them, and the border
    // panels raised last.
    ImagesFond->DisposeImages(LargeurContenu, HauteurContenu, 0, 0, false);
    Libelle->raise();
    PlacePanneaux();
}

QFont TAdvLibelle::DonnePolice() const { return Libelle->font(); }
void TAdvLibelle::FixePolice(const QFont& f) { Libelle->setFont(f); }
void TAdvLibelle::AffecteTexte(const std::string& texte) { Libelle->setText(plat::VersQString(texte)); }
std::string TAdvLibelle::DonneTexte() const { return plat::DepuisQString(Libelle->text()); }

void TAdvLibelle::AffecteCouleurFond(std::int32_t couleur)
{
    FixeCouleurFond(Libelle, CouleurQt(couleur));
    FixeCouleur(couleur);
}

void TAdvLibelle::AffecteCouleurTexte(std::int32_t couleur)
{
    FixeCouleurTexte(Libelle, CouleurQt(couleur));
}

void TAdvLibelle::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    if (AlignementHorizontal(alignement, a))
        Libelle->setAlignment(a | Qt::AlignTop);
}

void TAdvLibelle::AffecteBorduresImpression(bool gauche, bool droite, bool haut, bool bas)
{
    // All four widths count in the layout even for a side that is not drawn, so the text keeps its
    // place whichever sides are chosen. With just gauche true, the widths are 1, 1, 1, 1 and the
    // panel thicknesses 1, 0, 0, 0. FixeEpaisseursPanneaux takes left, top, right, bottom, unlike
    // this method's left, right, top, bottom.
    LargeurBordureGauche = LargeurBordureDroite = LargeurBordureHaut = LargeurBordureBas = 1;
    FixeEpaisseursPanneaux(gauche ? 1 : 0, haut ? 1 : 0, droite ? 1 : 0, bas ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Input field

TAdvSaisie::TAdvSaisie(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, !ThemeAncienStyle())
{
    // In the bordered style there are no child widgets beside the panels: the text is the caption
    // painted by the base class. The methods below therefore test the style, and the child
    // pointer, before using Saisie.
    if (!ThemeAncienStyle())
        return;
    Saisie = new QLineEdit(this);
    Saisie->setGeometry(0, 0, largeur, Saisie->sizeHint().height());
    RendInerte(Saisie);
    Libelle = NouveauLibelle(this, QString(), false);
    Libelle->move(0, 0);
    ParentBackground = true;
    Image = new TAdvImg(this, 0, 0, 0, 0);
}

TAdvSaisie::~TAdvSaisie()
{
    delete Image;
    delete Libelle;
    delete Saisie;
}

void TAdvSaisie::PlaceContenu()
{
    if (!ThemeAncienStyle() || !Saisie)
        return;
    // Label, field and picture go in one row with gaps of 5, field and picture centred on the
    // total height. With no border or padding, a content width of 200, a label 40 wide and a
    // picture 16 wide, the field starts at 45 and gets 200 - 46 - 21 = 133, and the picture starts
    // at 183. An empty label or picture takes no room.
    const int H = DonneHauteurTotale();
    int x = LargeurBordureGauche;
    int partLibelle = 0;
    if (!Libelle->text().isEmpty()) {
        Libelle->adjustSize();
        const int haut = Saisie->height() > Libelle->height() ? (H - Libelle->height()) / 2
                                                                : LargeurBordureHaut + MargeHaut;
        Libelle->move(x, haut);
        partLibelle = Libelle->width() + 5;
        x += partLibelle;
    }
    Saisie->move(x, (H - Saisie->height()) / 2);
    const bool avecImage = Image && !Image->EstVide();
    const QPixmap image = avecImage ? Image->DonneImage() : QPixmap();
    const int partImage = avecImage ? image.width() + 5 : 0;
    Saisie->resize(LargeurContenu + MargeGauche + MargeDroite - (partLibelle + 1) - partImage, Saisie->height());
    if (avecImage) {
        Image->resize(image.width(), image.height());
        if (Image->Image)
            Image->Image->resize(image.width(), image.height());
        Image->move(Saisie->x() + Saisie->width() + 5, (H - image.height()) / 2);
    }
}

QFont TAdvSaisie::DonnePolice() const
{
    return ThemeAncienStyle() && Saisie ? Saisie->font() : font();
}

void TAdvSaisie::FixePolice(const QFont& f)
{
    if (ThemeAncienStyle() && Saisie) {
        Saisie->setFont(f);
        // The field's height follows its font, as given by the size hint. The vertical position is
        // not recomputed here, so PlaceContenu has to run again for the field to be centred.
        Saisie->resize(Saisie->width(), Saisie->sizeHint().height());
    } else {
        setFont(f);
    }
}

void TAdvSaisie::AffecteTexte(const std::string& texte)
{
    if (ThemeAncienStyle()) {
        if (Saisie)
            Saisie->setText(plat::VersQString(texte));
    } else {
        // The leading space keeps the painted text off the left border; it stays part of the
        // caption, so DonneCaption returns it too.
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
        if (Saisie)
            FixeCouleurTexte(Saisie, CouleurQt(couleur));
    } else {
        FixeCouleurTexte(this, CouleurQt(couleur));
    }
}

void TAdvSaisie::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    if (!AlignementHorizontal(alignement, a))
        return;
    if (ThemeAncienStyle()) {
        if (Saisie)
            Saisie->setAlignment(a | Qt::AlignVCenter);
    } else {
        AlignementCaption = a;
        update();
    }
}

// ---------------------------------------------------------------------------------------------
// Memo

TAdvMemoHTML::TAdvMemoHTML(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
}

// ---------------------------------------------------------------------------------------------
// Check box

TAdvCac::TAdvCac(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    CaseACocher = new QCheckBox(this);
    CaseACocher->setGeometry(0, 0, largeur, hauteur);
    RendInerte(CaseACocher);
    ParentBackground = true;
}

TAdvCac::~TAdvCac()
{
    // The marker is a child of the check box. Deleting the box first would delete the marker with
    // it and leave MarqueurMobile dangling for the base destructor to delete again.
    MasqueMarqueurMobile();
    delete CaseACocher;
}

QWidget* TAdvCac::SupportMarqueur()
{
    return CaseACocher;
}

void TAdvCac::PlaceContenu()
{
    // The check box covers the paddings as well as the content: with borders of 1, paddings of 4
    // and a content width of 100, it starts at 1 and is 108 wide, leaving the last pixel for the
    // right border.
    CaseACocher->setGeometry(LargeurBordureGauche, LargeurBordureHaut, LargeurContenu + MargeGauche + MargeDroite,
                             HauteurContenu + MargeHaut + MargeBas);
}

QFont TAdvCac::DonnePolice() const { return CaseACocher->font(); }
void TAdvCac::FixePolice(const QFont& f) { CaseACocher->setFont(f); }

void TAdvCac::AffecteCouleurFond(std::int32_t couleur)
{
    FixeCouleurFond(CaseACocher, CouleurQt(couleur));
    FixeCouleur(couleur);
}

void TAdvCac::AffecteCouleurTexte(std::int32_t couleur)
{
    FixeCouleurTexte(CaseACocher, CouleurQt(couleur));
}

// ---------------------------------------------------------------------------------------------
// Combo box

TAdvCombo::TAdvCombo(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, !ThemeAncienStyle())
{
    if (ThemeAncienStyle()) {
        Combo = new QComboBox(this);
        // setEditText, used by AffecteTexte, has an effect only on an editable combo box, which
        // can also show a text that is not in its list.
        Combo->setEditable(true);
        Combo->setGeometry(0, 0, largeur, hauteur);
        RendInerte(Combo);
    } else {
        const QPixmap image = ImageDerouleCombo();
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
    // One pixel is left free on the right: in a width of 120, a picture 17 wide starts at 102 and
    // ends at pixel 118. The label is H tall but starts at the centred offset, and its top-left
    // alignment is what makes the picture itself appear centred.
    ImageDeroule->setGeometry(width() - image.width() - 1, (H - image.height()) / 2, image.width(), H);
    ImageDeroule->raise();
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
        FixeCouleurFond(Combo, CouleurQt(couleur));
    FixeCouleur(couleur);
}

void TAdvCombo::AffecteCouleurTexte(std::int32_t couleur)
{
    if (ThemeAncienStyle() && Combo)
        FixeCouleurTexte(Combo, CouleurQt(couleur));
}

void TAdvCombo::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    if (ThemeAncienStyle() || !AlignementHorizontal(alignement, a))
        return;
    AlignementCaption = a;
    update();
}

// ---------------------------------------------------------------------------------------------
// Radio buttons

TAdvBoutonRadio::TAdvBoutonRadio(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
}

TAdvBoutonRadio::~TAdvBoutonRadio()
{
    delete GroupeRadios;
}

void TAdvBoutonRadio::CreeGroupeRadios(bool encadre)
{
    // A second call replaces the group, so whatever was set on the old one is lost: the text
    // colour, for example, has to be applied again afterwards.
    delete GroupeRadios;
    GroupeRadios = new QGroupBox(this);
    if (!encadre) {
        GroupeRadios->setFlat(true);
        GroupeRadios->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    }
    GroupeRadios->setGeometry(rect());
    RendInerte(GroupeRadios);
    GroupeRadios->show();
}

void TAdvBoutonRadio::AffecteCouleurTexte(std::int32_t couleur)
{
    if (GroupeRadios)
        FixeCouleurTexte(GroupeRadios, CouleurQt(couleur));
}

void TAdvBoutonRadio::FixeTailleWidget(int largeur, int hauteur)
{
    TAdvControleQt::FixeTailleWidget(largeur, hauteur);
    // Qt holds back the resize event of a hidden widget until it is shown, so the group is sized
    // here at once rather than left to resizeEvent.
    if (GroupeRadios)
        GroupeRadios->setGeometry(rect());
}

void TAdvBoutonRadio::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (GroupeRadios)
        GroupeRadios->setGeometry(rect());
}

// ---------------------------------------------------------------------------------------------
// Picture

TAdvImg::TAdvImg(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    ChargeImage(nullptr, true);
}

TAdvImg::~TAdvImg()
{
    delete Legende;
    delete Image;
}

void TAdvImg::ChargeImage(const std::string* chemin, bool etirer)
{
    // The old picture and legend go before the new file is tried, so after a failure the control
    // is empty. A null or empty path, or a missing file, does so in silence; a file that exists
    // but cannot be read makes ChargePixmap show its message.
    Vide = true;
    delete Legende;
    Legende = nullptr;
    delete Image;
    Image = nullptr;
    if (!chemin || chemin->empty() || !TEsBinaire(*chemin).Existe())
        return;
    const QPixmap image = ChargePixmap(*chemin);
    if (image.isNull())
        return;
    Image = new QLabel(this);
    Image->setContentsMargins(0, 0, 0, 0);
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RendInerte(Image);
    Image->setPixmap(image);
    if (etirer) {
        Image->setScaledContents(true);
        Image->setGeometry(0, 0, width(), height());
    } else {
        Image->setGeometry(0, 0, image.width(), image.height());
        resize(image.width(), image.height());
    }
    Image->show();
    Vide = false;
}

void TAdvImg::AfficheLegende(const std::string* variable, const std::string& formule)
{
    if (!Vide)
        return;
    delete Legende;
    Legende = new TFenetreIntegreeQt(this, x(), y(), width(), height(), true, true);
    RendInerte(Legende);
    Legende->show();
    if (!variable) {
        NouveauLibelle(Legende, QStringLiteral("Image Vide"), true)->move(5, 5);
        return;
    }
    NouveauLibelle(Legende, QStringLiteral("Image variable :"), true)->move(5, 5);
    NouveauLibelle(Legende, plat::VersQString(*variable), false)->move(100, 5);
    if (formule.empty())
        return;
    NouveauLibelle(Legende, QStringLiteral("Formule : "), true)->move(5, 22);
    QLabel* f = NouveauLibelle(Legende, plat::VersQString(formule), false);
    f->setWordWrap(true);
    // The formula starts at 60 and keeps 5 free on the right, hence 65: a content width of 200
    // gives 135, and one below 85 gives the floor of 20. While LargeurContenu is still 0, the
    // widget's own width is used. heightForWidth then makes the label tall enough for the wrapped
    // text.
    const int largeur = std::max(20, (LargeurContenu > 0 ? LargeurContenu : width()) - 65);
    f->setGeometry(60, 22, largeur, f->heightForWidth(largeur));
}

void TAdvImg::PlaceContenu()
{
    // Picture and legend share the same place, because ChargeImage removes the legend and
    // AfficheLegende does nothing when a picture is present: at most one of them exists.
    const int gauche = LargeurBordureGauche + MargeGauche, haut = LargeurBordureHaut + MargeHaut;
    if (Image)
        Image->setGeometry(gauche, haut, LargeurContenu, HauteurContenu);
    if (Legende)
        Legende->setGeometry(gauche, haut, LargeurContenu, HauteurContenu);
}

QPixmap TAdvImg::DonneImage() const
{
    return Image ? Image->pixmap() : QPixmap();
}

// ---------------------------------------------------------------------------------------------
// Database field

TAdvChampRetour::TAdvChampRetour(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                                 const std::string& nomChamp)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    Libelle = NouveauLibelle(this, plat::VersQString(nomChamp), false);
    Libelle->move(0, 0);
    const QPixmap image = ImageRepere();
    Repere = new QLabel(this);
    Repere->setContentsMargins(0, 0, 0, 0);
    Repere->setPixmap(image);
    Repere->setGeometry(0, 0, image.width(), image.height());
    RendInerte(Repere);
    ImagesFond = std::make_unique<TGestImagesFondQt>(this);
}

TAdvChampRetour::~TAdvChampRetour()
{
    ImagesFond.reset();
    delete Libelle;
    delete Repere;
}

void TAdvChampRetour::PlaceContenu()
{
    if (!Impression)
        Libelle->move(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut);
    // The mark sits in the bottom right corner: a mark 8 by 8 in a control 100 by 20 goes to (92,
    // 12). The label and then the mark are raised after the tiles, so a mark that meets the text
    // stays on top.
    Repere->move(width() - Repere->width(), height() - Repere->height());
    ImagesFond->DisposeImages(LargeurContenu, HauteurContenu, 0, 0, false);
    Libelle->raise();
    Repere->raise();
}

QFont TAdvChampRetour::DonnePolice() const { return Libelle->font(); }

void TAdvChampRetour::FixePolice(const QFont& f)
{
    Libelle->setFont(f);
    Libelle->adjustSize();
}

void TAdvChampRetour::AffecteTexte(const std::string& texte)
{
    Libelle->setText(plat::VersQString(texte));
    Libelle->adjustSize();
}

void TAdvChampRetour::AffecteCouleurFond(std::int32_t couleur)
{
    FixeCouleurFond(Libelle, CouleurQt(couleur));
    FixeCouleur(couleur);
}

void TAdvChampRetour::AffecteCouleurTexte(std::int32_t couleur)
{
    FixeCouleurTexte(Libelle, CouleurQt(couleur));
}

void TAdvChampRetour::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    if (AlignementHorizontal(alignement, a))
        Libelle->setAlignment(a | Qt::AlignTop);
}

void TAdvChampRetour::AffecteBorduresImpression()
{
    LargeurBordureGauche = LargeurBordureDroite = LargeurBordureHaut = LargeurBordureBas = 1;
    FixeEpaisseursPanneaux(1, 1, 1, 1);
    const std::int32_t gris = CouleurRGB(0xC0, 0xC0, 0xC0);
    ColorePanneaux(gris, gris, gris, gris);
}

// ---------------------------------------------------------------------------------------------
// Container

TAdvCadre::TAdvCadre(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                     TFenetreIntegree* surfaceExterne, TTableauZoneType* zoneConteneur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    Surface = new TFenetreIntegreeQt(this, gauche, haut, largeur, hauteur, true, true);
    TStructFenetreIntegree* d = Surface->DonneStructure();
    d->Fenetre = surfaceExterne;
    d->ZoneConteneur = zoneConteneur;
    if (surfaceExterne) {
        const TStructFenetreIntegree* e = surfaceExterne->DonneStructure();
        d->Formulaire = e->Formulaire;
        d->BlocProprietaire = e->BlocProprietaire;
        d->TypePanneau = e->TypePanneau;
        // Nested containers all refer to the outermost surface: inside a surface A that has no
        // reference, the new one refers to A; inside B, which already refers to A, it takes A from
        // B and not B itself. With no outer surface these fields keep their initial values.
        d->SurfaceReference = e->SurfaceReference ? e->SurfaceReference : surfaceExterne->DonneStructure();
    }
    Surface->show();
    LibelleConteneur = NouveauLibelle(Surface, QStringLiteral("Conteneur"), true);
    LibelleConteneur->move(5, 5);
    ParentBackground = true;
    LibelleTitre = NouveauLibelle(Surface, QString(), false);
    LibelleTitre->move(5, 22);
    ImagesFond = std::make_unique<TGestImagesFondQt>(Surface);
}

TAdvCadre::~TAdvCadre()
{
    // These pointers are watched and read as null once the surface has taken its children with it,
    // so each delete is harmless in that case. The tiles are released before the surface that
    // parents them.
    delete LibelleConteneur.data();
    delete LibelleTitre.data();
    ImagesFond.reset();
    delete Surface.data();
}

TFenetreIntegree* TAdvCadre::DonneSurfaceInterne()
{
    return Surface.data();
}

TFenetreIntegreeQt* TAdvCadre::DonneFenetreIntegree() const
{
    return Surface.data();
}

void TAdvCadre::PlaceContenu()
{
    if (!Surface)
        return;
    Surface->setGeometry(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut, LargeurContenu,
                         HauteurContenu);
    ImagesFond->DisposeImages(LargeurContenu, HauteurContenu, 0, 0, false);
    if (LibelleConteneur)
        LibelleConteneur->raise();
    if (LibelleTitre)
        LibelleTitre->raise();
}

void TAdvCadre::AffecteTitre(const std::string& texte)
{
    if (!LibelleTitre)
        return;
    LibelleTitre->setText(plat::VersQString(texte));
    LibelleTitre->adjustSize();
}

void TAdvCadre::AffecteCouleurFond(std::int32_t couleur)
{
    FixeCouleur(couleur);
    if (Surface)
        Surface->FixeCouleur(CouleurQt(couleur));
    // Both labels take the inverse of the background. The mask passes just the three colour bytes
    // to InverseCouleur, so a top byte never reaches it.
    const QColor inverse = CouleurQt(InverseCouleur(couleur & 0xFFFFFF));
    if (LibelleConteneur)
        FixeCouleurTexte(LibelleConteneur, inverse);
    if (LibelleTitre)
        FixeCouleurTexte(LibelleTitre, inverse);
}

// ---------------------------------------------------------------------------------------------
// Button

TAdvBouton::TAdvBouton(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    Image = new TAdvImg(this, 0, 0, 0, 0);
}

TAdvBouton::~TAdvBouton()
{
    delete Image;
}

void TAdvBouton::PlaceContenu()
{
    // The vertical centre uses the picture's current height, 30 and 16 giving 7, so this has to
    // run again after a new picture is loaded.
    Image->move(LargeurBordureGauche + 1, (height() - Image->height()) / 2);
}

void TAdvBouton::AffecteAlignement(int alignement)
{
    Alignement = alignement;
}

void TAdvBouton::ChargeImageFond(const std::string& nomFichier)
{
    if (nomFichier.empty()) {
        Image->ChargeImage(nullptr, true);
        return;
    }
    const std::string chemin = CheminImageDossier(nomFichier);
    // The file is tested before ChargeImage, which would first drop the current picture: an
    // unknown name thus leaves the button as it was, while an empty name clears it. The picture
    // keeps its natural size.
    if (TEsBinaire(chemin).Existe())
        Image->ChargeImage(&chemin, false);
}
