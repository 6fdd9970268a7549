#include "designer/qt/VisionneurStructQRB.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "designer/FenetreIntegree.h"
#include "designer/Textes.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "zones/TableauZoneType.h"

namespace {

constexpr int Indentation = 30;
constexpr int HauteurBarre = 30;

bool CommencePar(const std::string& s, const char* debut)
{
    return s.rfind(debut, 0) == 0;
}

int TypeEcran(const TGeneriqueQRB& e)
{
    const TtplBlocQRB* t = e.DonneTraitement();
    return t ? t->DonneTypeTraitement() : -1;
}

QWidget* Page()
{
    QScrollArea* c = plat::Service<TServicesFenPrinc>().DonneContainer();
    if (!c)
        return nullptr;
    if (!c->widget()) {
        c->setWidget(new QWidget);
        c->widget()->resize(c->viewport()->size());
    }
    return c->widget();
}

int LargeurBarre(int gauche)
{
    QScrollArea* c = plat::Service<TServicesFenPrinc>().DonneContainer();
    return c ? c->horizontalScrollBar()->maximum() + c->width() - gauche - 20 : 0;
}

namespace Tx = textes::concepteur;

QString T(std::string_view texte)
{
    return plat::VersQString(texte);
}

QString Titre(const TGeneriqueQRB* e)
{
    if (e->Type == QRB_GROUPE)
        return T(static_cast<const TGroupeCreationQRB*>(e)->Ouverture ? Tx::GroupeCreation : Tx::FinGroupeCreation);
    if (e->Type == QRB_CONTENEUR_FLOTTANT)
        return T(static_cast<const TConteneurFlottantQRB*>(e)->Ouverture ? Tx::ConteneurFlottant
                                                                          : Tx::FinConteneurFlottant);
    if (e->Type == QRB_FORMULAIRE)
        return T(Tx::Formulaire);
    if (e->Type != QRB_BLOC)
        return {};
    const auto* b = static_cast<const TtplBlocQRB*>(e);
    std::string t = CommencePar(b->Nom, "tpl_") ? b->Nom.substr(4) : b->Nom;
    std::string detail = b->Nom == "tpl_onglet" ? b->TitreOnglet : b->DonneNomCle();
    if (detail.empty())
        detail = b->Qualificatif;
    if (!detail.empty())
        t += " : " + detail;
    return plat::VersQString(t);
}

void AjouteBarre(TVisionneurStructQRB& vue, TGeneriqueQRB* e, int& y, int niveau)
{
    QWidget* page = Page();
    if (!page)
        return;
    const int gauche = Indentation * niveau;
    auto* barre = new TBuilderPanel(&vue, e, page, gauche, y, LargeurBarre(gauche), HauteurBarre);
    auto entree = std::make_unique<TStructureObjDessinesQt>(barre, true);
    entree->Espacement = HauteurBarre;
    vue.ObjetsDessines.push_back(std::move(entree));
    y += HauteurBarre;
    barre->show();
}

void AjouteBandeColonnes(TVisionneurStructQRB& vue, const TtplBlocQRB* b, int& y, int niveau)
{
    std::vector<TFormulaireQRB*> formulaires;
    b->RecenseFormulaires(formulaires);
    // Without a second form or without its window there is no strip.
    if (formulaires.size() < 2 || !formulaires[1] || !formulaires[1]->Fenetre)
        return;
    QWidget* page = Page();
    if (!page)
        return;
    auto* bande = new QScrollArea(page);
    bande->setGeometry(Indentation * niveau + 30, y, 1000, 50);
    auto* contenu = new QWidget;
    int x = 10;
    for (const TTableauZoneType* z : formulaires[1]->Fenetre->DonneStructure()->DonneListeZones()) {
        if (!z)
            continue;
        auto* l = new QLabel(plat::VersQString(" " + z->Id + " "), contenu);
        QFont f = l->font();
        f.setPointSize(10);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::Window, QColor(0, 0, 64));
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->adjustSize();
        l->setGeometry(x, 0, l->width(), 25);
        x += l->width() + 5;
    }
    contenu->resize(std::max(x, 1000), 25);
    bande->setWidget(contenu);
    bande->show();
    auto entree = std::make_unique<TStructureObjDessinesQt>(bande, true);
    entree->Espacement = 55;
    vue.ObjetsDessines.push_back(std::move(entree));
    y += 55;
}

bool BlocMontre(const std::string& nom)
{
    return nom == "tpl_traitement" || nom == "tpl_classeur_onglets" || nom == "tpl_onglet" || nom == "tpl_contexte" ||
           nom == "tpl_template" || nom == "tpl_qrb_externe" || CommencePar(nom, "tpl_bloc");
}

bool AvecBarre(const TtplBlocQRB& b)
{
    if (b.Nom == "tpl_template")
        return false;
    if (b.Nom == "tpl_contexte" && b.Parent && b.DonneTraitement()) {
        const int t = TypeEcran(b);
        return t != 2 && t != 5;
    }
    if (CommencePar(b.Nom, "tpl_bloc") && b.Parent && b.DonneTraitement())
        return TypeEcran(b) != 0;
    return true;
}

void Dispose(TVisionneurStructQRB& vue, const TListeElementsQRB& elements, int& y, int niveau)
{
    for (const auto& e : elements) {
        if (!e)
            continue;
        switch (e->Type) {
        case QRB_BLOC: {
            auto* b = static_cast<TtplBlocQRB*>(e.get());
            if (!BlocMontre(b->Nom))
                break;
            const bool barre = AvecBarre(*b);
            if (barre)
                AjouteBarre(vue, b, y, niveau);
            if (b->Nom == "tpl_traitement" && b->DonneTypeTraitement() == 0)
                AjouteBandeColonnes(vue, b, y, niveau);
            Dispose(vue, b->Enfants, y, barre ? niveau + 1 : niveau);
            break;
        }
        case QRB_FORMULAIRE: {
            auto* f = static_cast<TFormulaireQRB*>(e.get());
            const int t = TypeEcran(*f);
            if (t == 0)
                break;
            if (t == 2 && f->Parent &&
                (f->Parent->Nom == "tpl_template" ||
                 (f->Parent->Nom == "tpl_onglet" && f->Parent->CompteFormulaires(false) > 1)))
                AjouteBarre(vue, f, y, niveau);
            TFenetreIntegree* w = f->Fenetre;
            auto* widget = dynamic_cast<QWidget*>(w);
            auto entree = std::make_unique<TStructureObjDessinesQt>(widget, false, w);
            entree->Espacement = t == 5 ? 20 : 50;
            const int espacement = entree->Espacement;
            vue.ObjetsDessines.push_back(std::move(entree));
            if (w) {
                if (QWidget* page = Page(); widget && page && widget->parentWidget() != page)
                    widget->setParent(page);
                if (auto* fq = dynamic_cast<TFenetreIntegreeQt*>(w))
                    fq->SurClic = [&vue](TFenetreIntegreeQt* cible) { ActiveFenetre(vue, cible); };
                w->EnChargement = true;
                w->FixeVisible(true);
                w->FinChargement();
                w->Place(Indentation * niveau, y);
                y += w->DonneHauteur();
            }
            y += espacement;
            break;
        }
        case QRB_GROUPE:
        case QRB_CONTENEUR_FLOTTANT:
            AjouteBarre(vue, e.get(), y, niveau);
            break;
        default:
            break;
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------

TBuilderPanel::TBuilderPanel(TVisionneurStructQRB* vue, TGeneriqueQRB* element, QWidget* parent, int gauche,
                             int haut, int largeur, int hauteur)
    : QFrame(parent), vue_(vue), element_(element), titre_(Titre(element))
{
    setGeometry(gauche, haut, largeur, hauteur);
}

void TBuilderPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), vue_ && vue_->Selection == this ? QColor(0xC8, 0xDC, 0xF0) : QColor(0xE8, 0xE8, 0xE8));
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(rect().adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, titre_);
}

void TBuilderPanel::mousePressEvent(QMouseEvent* e)
{
    if (vue_) {
        vue_->Selection = this;
        if (QWidget* page = parentWidget())
            page->update();
    }
    QFrame::mousePressEvent(e);
}

TStructureObjDessinesQt::TStructureObjDessinesQt(QWidget* controle, bool proprietaire, TFenetreIntegree* fenetre)
    : Controle(controle), Fenetre(fenetre)
{
    Proprietaire = proprietaire;
}

TStructureObjDessinesQt::~TStructureObjDessinesQt()
{
    if (Proprietaire)
        delete Controle.data();
}

void Construit(TVisionneurStructQRB& vue, int n, const TListeElementsQRB* elements, int* y, int niveau)
{
    if (elements) {
        int position = y ? *y : 0;
        Dispose(vue, *elements, position, niveau);
        if (y)
            *y = position;
        return;
    }
    (void)n;
    QScrollArea* c = plat::Service<TServicesFenPrinc>().DonneContainer();
    const int v = c ? c->verticalScrollBar()->value() : 0;
    const int h = c ? c->horizontalScrollBar()->value() : 0;
    if (c)
        c->verticalScrollBar()->setValue(0);
    vue.Selection = nullptr;
    vue.ObjetsDessines.clear();
    int position = 0;
    if (vue.Document)
        Dispose(vue, vue.Document->Elements, position, 0);
    if (QWidget* page = c ? Page() : nullptr) {
        int droite = c->viewport()->width();
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            droite = std::max(droite, w->geometry().right() + 1);
        page->resize(droite, std::max(position, c->viewport()->height()));
    }
    if (c) {
        c->verticalScrollBar()->setValue(v);
        c->horizontalScrollBar()->setValue(h);
    }
}

void DessineStructure(TVisionneurStructQRB&, int, int, int, int) {}

void ActiveFenetre(TVisionneurStructQRB& vue, TFenetreIntegree* fenetre)
{
    const TServicesFenPrinc& s = plat::Service<TServicesFenPrinc>();
    QWidget* molette = s.DonnePourMouseWheel();
    QScrollArea* c = s.DonneContainer();
    if (molette && QApplication::focusWidget() != molette) {
        const int v = c ? c->verticalScrollBar()->value() : 0;
        molette->setFocus();
        if (c)
            c->verticalScrollBar()->setValue(v);
    }
    if (!fenetre || fenetre->Active)
        return;
    for (const auto& e : vue.ObjetsDessines) {
        auto* entree = dynamic_cast<TStructureObjDessinesQt*>(e.get());
        TFenetreIntegree* w = entree ? entree->Fenetre : nullptr;
        if (!w)
            continue;
        if (w == fenetre) {
            w->Active = true;
        } else if (w->Active) {
            w->EffaceSelection(true, 0);
            w->Active = false;
        }
        w->Repeint();
    }
}

TFenetreIntegree* DonneFenetreActive(const TVisionneurStructQRB& vue)
{
    for (const auto& e : vue.ObjetsDessines) {
        const auto* entree = dynamic_cast<const TStructureObjDessinesQt*>(e.get());
        if (entree && entree->Fenetre && entree->Fenetre->Active)
            return entree->Fenetre;
    }
    return nullptr;
}
