/*
 * Paints a label's text itself rather than through a QLabel. DessineTexte takes one of three
 * paths: a cached QTextDocument for rich text, cached lines for plain left-to-right text, or the
 * style's own drawing when no lines are available. The text is painted by the label, or by a layer
 * widget when background tiles would hide it, both through DessineTexte. Setters drop just the
 * caches their change affects, and must also repaint the layer if there is one.
 */
#include "zones/qt/AdvLibelle.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>

#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/OutilsControlesQt.h"

// The text of a label over its background tiles: a box of the label's text, above the tiles.
class TCoucheTexteLibelle final : public QWidget {
public:
    // The layer belongs to the label and is freed by it, so the plain pointer stays valid for the
    // layer's whole life.
    explicit TCoucheTexteLibelle(TAdvLibelle* libelle) : QWidget(libelle), libelle_(libelle) { RendInerte(this); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The layer's geometry is RectTexte, so its own rectangle puts the text exactly where the
        // label would have painted it.
        libelle_->DessineTexte(p, rect());
    }

    // Disabled with its label, it looks the same (and QWidget's handling would make and cache an
    // accessibility interface for it).
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange)
            update();
        else
            QWidget::changeEvent(e);
    }

private:
    TAdvLibelle* libelle_;
};

TAdvLibelle::TAdvLibelle(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                         const std::string& texte)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true), Texte(plat::VersQString(texte)),
      RectTexte(0, 0, largeur, hauteur)
{
    AvecPolice = true;
    ParentBackground = true;
    ImagesFond = std::make_unique<TGestImagesFondQt>(this);
}

TAdvLibelle::~TAdvLibelle()
{
    // Both go before QWidget's destructor deletes the remaining children, so neither is freed
    // twice.
    ImagesFond.reset();
    Couche.reset();
}

// Repaints the old box as well as the new one, to erase text left outside the new box.
void TAdvLibelle::PlaceTexte(const QRect& boite)
{
    if (boite == RectTexte)
        return;
    update(RectTexte);
    RectTexte = boite;
    update(RectTexte);
}

void TAdvLibelle::RepeintTexte()
{
    update(RectTexte);
    if (Couche)
        Couche->update();
}

// In print the box is the bare content at the origin. On screen it starts after the left border
// and padding but counts both paddings in its width: with border 1, paddings 4 and content 100, it
// starts at 5 and is 108 wide.
void TAdvLibelle::PlaceContenu()
{
    if (Impression)
        PlaceTexte(QRect(0, 0, LargeurContenu, HauteurContenu));
    else
        PlaceTexte(QRect(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut,
                         LargeurContenu + MargeGauche + MargeDroite, HauteurContenu + MargeHaut + MargeBas));
    ImagesFond->DisposeImages(LargeurContenu, HauteurContenu, 0, 0, false);
    // Child widgets show over what their parent paints, so tiles would cover the label's text. The
    // layer therefore exists just as long as there are tiles.
    if (ImagesFond->DonneNombreTuiles() > 0) {
        if (!Couche) {
            Couche = std::make_unique<TCoucheTexteLibelle>(this);
            Couche->show();
            // The label must repaint without its own text now that the layer draws it.
            update(RectTexte);
        }
        Couche->setGeometry(RectTexte);
        // Order matters: the layer above the tiles, then the marker above the layer.
        detail::MonteAuDessus(Couche.get());
        if (MarqueurMobile)
            detail::MonteAuDessus(MarqueurMobile);
    } else if (Couche) {
        Couche.reset();
        update(RectTexte);
    }
    PlacePanneaux();
}

void TAdvLibelle::AffecteTexte(const std::string& texte)
{
    const QString t = plat::VersQString(texte);
    if (t == Texte)
        return;
    Texte = t;
    Document.reset();
    // No box has a negative width, so -1 forces the lines to be laid out again at the next
    // painting.
    LargeurLignes = -1;
    RepeintTexte();
}

std::string TAdvLibelle::DonneTexte() const { return plat::DepuisQString(Texte); }

QPalette TAdvLibelle::PaletteTexte() const
{
    // With neither colour set, the widget's palette is used unchanged.
    if (!CouleurFondTexte.isValid() && !CouleurTexte.isValid())
        return palette();
    return detail::PaletteColoree(palette(), CouleurFondTexte, CouleurTexte);
}

QColor TAdvLibelle::DonneCouleurTexte() const
{
    return CouleurTexte.isValid() ? CouleurTexte : palette().color(QPalette::WindowText);
}

// Const but fills the caches: the document and the lines are built at the first painting that
// needs them. The background is filled before the empty-text test, so a label without text still
// shows its colour.
void TAdvLibelle::DessineTexte(QPainter& p, const QRect& boite) const
{
    const QPalette pal = PaletteTexte();
    if (FondTexte)
        p.fillRect(boite, pal.brush(QPalette::Window));
    if (Texte.isEmpty())
        return;
    // As a word-wrapping label draws it: the same flags, palette, pen, background and font.
    const int alignement = static_cast<int>(Alignement) | Qt::TextWordWrap | Qt::TextExpandTabs;
    p.save();
    // Intersecting keeps whatever clip the painter already had.
    p.setClipRect(boite, Qt::IntersectClip);
    p.setFont(font());
    p.setPen(QPen(pal.brush(QPalette::WindowText), 1));
    p.setBackground(pal.brush(QPalette::Window));
    if (Qt::mightBeRichText(Texte)) {
        if (!Document) {
            Document = std::make_unique<QTextDocument>();
            Document->setUndoRedoEnabled(false);
            Document->setDefaultFont(font());
            Document->setHtml(Texte);
            QTextOption option = Document->defaultTextOption();
            option.setAlignment(QFlag(alignement));
            option.setWrapMode(QTextOption::WordWrap);
            Document->setDefaultTextOption(option);
            QTextFrameFormat cadre = Document->rootFrame()->frameFormat();
            cadre.setMargin(0);
            Document->rootFrame()->setFrameFormat(cadre);
            LargeurDocument = -1;
        }
        // Setting the width lays the document out again, so it is done only when the box width has
        // changed.
        if (LargeurDocument != boite.width()) {
            Document->setTextWidth(boite.width());
            LargeurDocument = boite.width();
        }
        QAbstractTextDocumentLayout::PaintContext contexte;
        contexte.palette = pal;
        // The document layout takes its default text colour from the Text role, while the label
        // keeps its colour in WindowText.
        if (isEnabled())
            contexte.palette.setColor(QPalette::Text, contexte.palette.color(QPalette::WindowText));
        // The document draws from its own origin, so the painter is moved to the box.
        p.translate(boite.topLeft());
        Document->documentLayout()->draw(&p, contexte);
    } else if (!DessineLignes(p, boite, pal)) {
        const Qt::LayoutDirection sens = Texte.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int drapeaux = static_cast<int>(QStyle::visualAlignment(sens, QFlag(alignement))) |
                             (sens == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&p, boite, drapeaux, pal, isEnabled(), Texte, QPalette::WindowText);
    }
    p.restore();
}

// Returns the cached lines, or null when the text reads right to left or could not be laid out. A
// failure is remembered too, and is not retried until the width, text or font changes. The pointer
// refers to a member that the next layout overwrites.
const std::vector<plat::LigneTexteWindows>* TAdvLibelle::DonneLignes(int largeur) const
{
    if (Texte.isRightToLeft())
        return nullptr;
    if (largeur != LargeurLignes) {
        LargeurLignes = largeur;
        LignesDisposees = plat::DisposeTexteWindows(font(), Texte, largeur, Lignes);
    }
    return LignesDisposees ? &Lignes : nullptr;
}

// Returns false before drawing anything, so the caller can fall back on the style.
bool TAdvLibelle::DessineLignes(QPainter& p, const QRect& boite, const QPalette& pal) const
{
    const std::vector<plat::LigneTexteWindows>* lignes = DonneLignes(boite.width());
    if (!lignes)
        return false;
    const QFont police = font();
    // Measuring an empty string gives one height for every line, whatever its characters.
    const int hauteur = plat::MesureTexteWindows(police, QString()).Hauteur;
    // On a screen the box runs on past the right border by the left padding: lines are aligned
    // in what shows of it.
    const int visible = Impression ? boite.width()
                                   : std::min(boite.width(), width() - LargeurBordureDroite - RectTexte.left());
    const auto dessine = [&](const QPoint& decalage) {
        int y = boite.top() + decalage.y();
        for (const plat::LigneTexteWindows& l : *lignes) {
            const int reste = std::max(0, visible - l.Largeur);
            const int x = boite.left() + decalage.x() +
                          (Alignement & Qt::AlignRight ? reste : Alignement & Qt::AlignHCenter ? reste / 2 : 0);
            plat::DessineLigneWindows(p, police, Texte, l, x, y);
            y += hauteur;
        }
    };
    // As a style draws a disabled item's text: etched first where the style etches it.
    if (!isEnabled() && style()->styleHint(QStyle::SH_EtchDisabledText)) {
        // The light copy, one pixel down and right, goes first so that the normal text covers it.
        p.setPen(pal.light().color());
        dessine(QPoint(1, 1));
    }
    p.setPen(QPen(pal.brush(QPalette::WindowText), 1));
    dessine(QPoint());
    return true;
}

void TAdvLibelle::paintEvent(QPaintEvent* e)
{
    TAdvControleQt::paintEvent(e);
    // The layer draws the text in this case; painting it here too would draw it twice.
    if (Couche)
        return;
    QPainter p(this);
    DessineTexte(p, RectTexte);
}

void TAdvLibelle::changeEvent(QEvent* e)
{
    // Both caches were measured with the old font. A palette change keeps them, since colours are
    // applied while drawing.
    if (e->type() == QEvent::FontChange) {
        Document.reset();
        LargeurLignes = -1;
    }
    TAdvControleQt::changeEvent(e);
    if (Couche && (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange))
        Couche->update();
}

void TAdvLibelle::AffecteCouleurFond(std::int32_t couleur)
{
    // The text box keeps its own colour besides the panel's, as DessineTexte fills that box
    // separately.
    CouleurFondTexte = CouleurQt(couleur);
    FondTexte = true;
    FixeCouleur(couleur);
    if (Couche)
        Couche->update();
}

void TAdvLibelle::AffecteCouleurTexte(std::int32_t couleur)
{
    const QColor c = CouleurQt(couleur);
    if (c == CouleurTexte)
        return;
    CouleurTexte = c;
    RepeintTexte();
}

void TAdvLibelle::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    // An unrecognised code leaves the alignment as it was.
    if (!detail::AlignementHorizontal(alignement, a) || (a | Qt::AlignTop) == Alignement)
        return;
    Alignement = a | Qt::AlignTop;
    // The document holds the alignment in its options and must be rebuilt; the plain lines survive
    // because DessineLignes aligns them as it draws.
    Document.reset();
    RepeintTexte();
}

// All four border widths count as 1 even for sides not drawn, so the layout does not depend on
// which sides show. With the left side alone, the panels are 1, 0, 0, 0 thick.
void TAdvLibelle::AffecteBorduresImpression(bool gauche, bool droite, bool haut, bool bas)
{
    LargeurBordureGauche = LargeurBordureDroite = LargeurBordureHaut = LargeurBordureBas = 1;
    FixeEpaisseursPanneaux(gauche ? 1 : 0, haut ? 1 : 0, droite ? 1 : 0, bas ? 1 : 0);
}

// Passing true stops the text box being filled but keeps its colour; passing false does not
// restart the filling, which AffecteCouleurFond does.
void TAdvLibelle::AffecteFondParent(bool parent)
{
    ParentBackground = parent;
    if (parent)
        FondTexte = false;
    update();
    if (Couche)
        Couche->update();
}

// Without a parent the answer is white.
std::int32_t TAdvLibelle::DonneCouleurProprietaire() const
{
    const QWidget* p = parentWidget();
    const QColor c = p ? p->palette().color(QPalette::Window) : QColor(Qt::white);
    return CouleurRGB(c.red(), c.green(), c.blue());
}

TAdvControle* CreeControleLibelle(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                  int largeur, int hauteur)
{
    auto* c = new TAdvLibelle(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur, std::string());
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    // Disabled, the label takes the disabled path in DessineTexte, etched if the style asks for
    // it.
    c->setEnabled(false);
    return c;
}

void InscritAdvLibelle(TRegistreZones& r)
{
    r.InscritControle(ZONE_LIBELLE, CreeControleLibelle);
}
