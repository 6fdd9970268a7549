#include "zones/qt/AdvControleQt.h"

#include <algorithm>
#include <iterator>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include "platform/Services.h"
#include "platform/qt/PolicesQt.h"
#include "platform/qt/QtPlatform.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/ImagesControles.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

// A border panel: a rectangle painted in its colour by itself (no background filled from a
// palette, which is costly to set on thousands of panels). Once the zone colours it, its palette
// carries the same colour for whoever reads it.
class TPanneauBordure final : public QWidget {
public:
    explicit TPanneauBordure(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(0, 0, 0, 0);
        RendInerte(this);
    }

    void FixeCouleur(const QColor& c)
    {
        if (c != couleur_) {
            couleur_ = c;
            update();
        }
        FixeCouleursPalette(c);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), couleur_); }

    // Disabling a control disables its panels; a panel looks the same either way, and QWidget's
    // handling would make and cache an accessibility interface for each of them.
    void changeEvent(QEvent* e) override
    {
        if (e->type() != QEvent::EnabledChange)
            QWidget::changeEvent(e);
    }

private:
    // Window, Base and Button of the palette, set when one of them differs. The palette of a
    // panel carries nothing else of its own, so one palette per colour serves all of them (the
    // other roles come from the parent); building one copies every brush.
    void FixeCouleursPalette(const QColor& c)
    {
        if (detail::PaletteDeCouleur(palette(), {QPalette::Window, QPalette::Base, QPalette::Button}, c))
            return;
        static QColor derniere;
        static QPalette pal;
        if (!derniere.isValid() || derniere != c) {
            pal = QPalette();
            for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
                pal.setColor(r, c);
            derniere = c;
        }
        setPalette(pal);
    }

    QColor couleur_{0xF0, 0xF0, 0xF0};
};

void ColorePanneau(QWidget* w, std::int32_t couleur)
{
    if (!w)
        return;
    if (auto* p = dynamic_cast<TPanneauBordure*>(w))
        p->FixeCouleur(CouleurQt(couleur));
    else
        detail::FixeCouleurFond(w, CouleurQt(couleur));
}

} // namespace

TAdvControleQt::TAdvControleQt(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                               bool avecBordures)
    : QWidget(proprietaire), TAdvControle(avecBordures)
{
    // The border panels are made when a border is first laid out with a thickness (PlacePanneaux):
    // most zones have none, and four widgets per control weigh on a screen of thousands of zones.
    setGeometry(gauche, haut, largeur, hauteur);
    RendInerte(this);
}

TAdvControleQt::~TAdvControleQt()
{
    MasqueMarqueurMobile();
}

bool TAdvControleQt::DonnePoliceZone(TPoliceZone& police) const
{
    if (!AvecPolice)
        return false;
    PoliceZone(DonnePolice(), police);
    return true;
}

void TAdvControleQt::AffectePoliceZone(const TPoliceZone& police)
{
    if (AvecPolice)
        FixePolice(PoliceQt(police));
}

bool TAdvControleQt::MesureTexte(const std::string& texte, bool policeProprietaire, int& largeur, int& hauteur) const
{
    const QWidget* proprietaire = parentWidget();
    const plat::TailleTexte t = plat::MesureTexteWindows(policeProprietaire && proprietaire ? proprietaire->font()
                                                                                            : DonnePolice(),
                                                         plat::VersQString(texte));
    largeur = t.Largeur;
    hauteur = t.Hauteur;
    return true;
}

void TAdvControleQt::CreePanneaux()
{
    for (QWidget** p : {&PanneauHaut, &PanneauBas, &PanneauGauche, &PanneauDroit}) {
        *p = new TPanneauBordure(this);
        (*p)->show();
    }
    if (CouleursPanneauxFixees)
        ColorePanneaux(CouleursPanneaux[0], CouleursPanneaux[1], CouleursPanneaux[2], CouleursPanneaux[3]);
}

void TAdvControleQt::PlacePanneaux()
{
    const TRectPanneau* const rects[] = {&RectHaut, &RectBas, &RectGauche, &RectDroit};
    if (!PanneauHaut) {
        const bool bordure = std::any_of(std::begin(rects), std::end(rects),
                                         [](const TRectPanneau* r) { return r->Largeur > 0 && r->Hauteur > 0; });
        if (!AvecBordures || !bordure)
            return;
        CreePanneaux();
    }
    QWidget* const panneaux[] = {PanneauHaut, PanneauBas, PanneauGauche, PanneauDroit};
    for (int i = 0; i < 4; ++i) {
        if (panneaux[i])
            panneaux[i]->setGeometry(rects[i]->Gauche, rects[i]->Haut, rects[i]->Largeur, rects[i]->Hauteur);
    }
    MetPanneauxDessus();
}

void TAdvControleQt::MetPanneauxDessus()
{
    // The stacking four raise() calls would give: the other children in their order, then the
    // panels top, bottom, left, right. When the panels already follow each other in this order,
    // the children above the first are put under it; otherwise each panel goes up in turn.
    QWidget* const panneaux[] = {PanneauHaut, PanneauBas, PanneauGauche, PanneauDroit};
    QWidgetList autres;
    int suivant = 0;
    bool enOrdre = true;
    for (QObject* o : children()) {
        if (!o->isWidgetType() || static_cast<QWidget*>(o)->isWindow())
            continue;
        auto* w = static_cast<QWidget*>(o);
        const auto* p = std::find(std::begin(panneaux), std::end(panneaux), w);
        if (p != std::end(panneaux))
            enOrdre = enOrdre && p - std::begin(panneaux) == suivant++;
        else if (suivant > 0)
            autres.push_back(w);
    }
    QWidget* premier = nullptr;
    for (QWidget* p : panneaux)
        premier = premier ? premier : p;
    if (!premier)
        return;
    if (enOrdre) {
        for (QWidget* w : autres)
            w->stackUnder(premier);
        return;
    }
    for (QWidget* p : panneaux) {
        if (p)
            detail::MonteAuDessus(p);
    }
}

void TAdvControleQt::ColorePanneaux(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
{
    // Kept for panels made later.
    CouleursPanneaux[0] = gauche;
    CouleursPanneaux[1] = haut;
    CouleursPanneaux[2] = droite;
    CouleursPanneaux[3] = bas;
    CouleursPanneauxFixees = true;
    ColorePanneau(PanneauGauche, gauche);
    ColorePanneau(PanneauHaut, haut);
    ColorePanneau(PanneauDroit, droite);
    ColorePanneau(PanneauBas, bas);
}

void TAdvControleQt::AfficheMarqueurMobile()
{
    if (MarqueurMobile)
        return;
    MarqueurMobile = new QLabel(SupportMarqueur());
    const QPixmap image = plat::Service<TImagesControles>().ImageMobileOk();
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

void TAdvControleQt::changeEvent(QEvent* e)
{
    // Controls are disabled once, when made, and never take the keyboard; QWidget's handling
    // would also make and cache an accessibility interface for each of them.
    if (e->type() == QEvent::EnabledChange) {
        update();
        return;
    }
    QWidget::changeEvent(e);
}

void TAdvControleQt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!ParentBackground)
        p.fillRect(rect(), Couleur);
    if (!Caption.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // A caption wider than the control shows its start, as the site shows a text that
        // overflows its box.
        const bool deborde = QFontMetrics(font()).horizontalAdvance(Caption) > width();
        const Qt::Alignment horizontal = deborde ? Qt::Alignment(Qt::AlignLeft) : AlignementCaption;
        p.drawText(rect(), static_cast<int>(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, Caption);
    }
}
