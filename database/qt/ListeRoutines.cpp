/*
 * Runs a list-and-detail dialog over routines that a derived class stores and exposes by index
 * through virtual methods. courant_ and ligneCourante_ designate the routine shown in the panel,
 * with -1 and null for none. Affiche loads a routine; Memorise checks its key and writes it back,
 * and a click, an addition and OK all pass through it first. The derived constructor has to call
 * Termine once its storage and its own controls are ready.
 */
#include "database/qt/ListeRoutines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

#include "base/qt/VuesListes.h"
#include "database/RoutinesBDD.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/MemoSQL.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

namespace rb = routines_bdd;

namespace {

using plat::Q;

std::string S(const QString& t)
{
    return plat::DepuisQString(t);
}

} // namespace

TFenListeRoutines::TFenListeRoutines(QWidget* proprietaire, std::string_view colonne, std::string_view libelleCle)
    : plat::TDialogueBase(proprietaire)
{
    auto* page = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    lstListe = ListeRapport({Q(colonne)});
    lstListe->setObjectName("lstListe");
    gauche->addWidget(lstListe, 1);
    auto* boutons = new QHBoxLayout;
    btnAjouter = new QPushButton(Q("+"));
    btnAjouter->setObjectName("btnAjouter");
    btnAjouter->setToolTip(Q("Ajouter"));
    btnSupprimer = new QPushButton(Q("-"));
    btnSupprimer->setObjectName("btnSupprimer");
    btnSupprimer->setToolTip(Q("Supprimer"));
    boutons->addWidget(btnAjouter);
    boutons->addWidget(btnSupprimer);
    gauche->addLayout(boutons);
    page->addLayout(gauche);
    droite_ = new QVBoxLayout;
    panneauDetail = new QWidget;
    panneauDetail->setObjectName("panneauDetail");
    detail_ = new QVBoxLayout(panneauDetail);
    auto* cle = new QHBoxLayout;
    cle->addWidget(new QLabel(Q(libelleCle)));
    cle->addWidget(new QLabel(Q(rb::kPrefixe)));
    edtNomCle = new QLineEdit;
    edtNomCle->setObjectName("edtNomCle");
    cle->addWidget(edtNomCle, 1);
    detail_->addLayout(cle);
    droite_->addWidget(panneauDetail, 1);
    btnOk = new QPushButton(Q("Ok"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    droite_->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    page->addLayout(droite_, 1);
    resize(900, 600);
    connect(btnOk, &QPushButton::clicked, this, &TFenListeRoutines::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenListeRoutines::reject);
    connect(btnAjouter, &QPushButton::clicked, this, &TFenListeRoutines::btnAjouterClick);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenListeRoutines::btnSupprimerClick);
    connect(lstListe, &QTreeWidget::itemClicked, this, &TFenListeRoutines::lstClick);
}

// Kept apart from the constructor because it calls virtual methods, and the derived overrides
// cannot be reached while the base is being built. The memo is added here so that it sits below
// the controls added by the derived class.
void TFenListeRoutines::Termine(std::string_view libelleCorps)
{
    detail_->addWidget(new QLabel(Q(libelleCorps)));
    memo = CreeMemoSQL();
    memo->setObjectName("memo");
    detail_->addWidget(memo, 1);
    for (int i = 0; i < Nombre(); ++i)
        new QTreeWidgetItem(lstListe, {Q(Nom(i))});
    panneauDetail->setVisible(false);
    if (QTreeWidgetItem* premiere = lstListe->topLevelItem(0)) {
        lstListe->setCurrentItem(premiere);
        lstClick();
    }
}

// Keys are compared without case, so "Calc" and "CALC" clash. sauf is the index of the routine
// being edited, whose own key is no duplicate; -1 excludes none, as for a new key.
bool TFenListeRoutines::CleUtilisee(const std::string& cle, int sauf) const
{
    if (CleExterne(cle))
        return true;
    for (int i = 0; i < Nombre(); ++i)
        if (i != sauf && plat::EgalSansCasse(rb::Cle(Nom(i)), cle))
            return true;
    return false;
}

void TFenListeRoutines::Affiche(int i, QTreeWidgetItem* ligne)
{
    courant_ = i;
    ligneCourante_ = ligne;
    edtNomCle->setText(Q(rb::Cle(Nom(i))));
    AfficheDetail(i);
    FixeCorpsMemo(memo, Corps(i));
    panneauDetail->setVisible(true);
}

// Returns true when nothing is displayed or the routine was stored, false when its key is already
// taken; callers must then stop, as the panel still holds the refused edit.
bool TFenListeRoutines::Memorise()
{
    if (courant_ < 0)
        return true;
    const std::string cle = S(edtNomCle->text());
    if (CleUtilisee(cle, courant_)) {
        // A click has already moved the current line, so it is put back on the routine being
        // edited.
        lstListe->setCurrentItem(ligneCourante_);
        edtNomCle->setFocus();
        plat::Messages().Information("VantorTool", MessageDoublon());
        return false;
    }
    FixeNom(courant_, std::string(rb::kPrefixe) + cle);
    MemoriseDetail(courant_);
    FixeCorps(courant_, LitCorpsMemo(memo));
    ligneCourante_->setText(0, Q(Nom(courant_)));
    // Marks the panel as stored, so another call does nothing until Affiche runs again.
    courant_ = -1;
    ligneCourante_ = nullptr;
    return true;
}

void TFenListeRoutines::lstClick()
{
    QTreeWidgetItem* ligne = lstListe->currentItem();
    if (!ligne || !Memorise())
        return;
    // Read after Memorise, which may just have renamed this very line; the earlier text could
    // match no routine.
    const std::string nom = S(ligne->text(0));
    for (int i = 0; i < Nombre(); ++i)
        if (plat::EgalSansCasse(Nom(i), nom)) {
            Affiche(i, ligne);
            return;
        }
}

void TFenListeRoutines::btnAjouterClick()
{
    if (!Memorise())
        return;
    // Runs after Memorise, so the key just edited counts among those in use.
    const std::string cle = rb::CleLibre([this](const std::string& c) { return CleUtilisee(c, -1); });
    const int i = Ajoute(std::string(rb::kPrefixe) + cle);
    auto* ligne = new QTreeWidgetItem(lstListe, {Q(Nom(i))});
    lstListe->setCurrentItem(ligne);
    Affiche(i, ligne);
}

void TFenListeRoutines::btnSupprimerClick()
{
    if (courant_ < 0 || !plat::Messages().Question(Nom(courant_), "Confirmer la suppression"))
        return;
    // The displayed routine is forgotten without being stored; otherwise the lstClick below would
    // write the panel back to an index that the removals have shifted.
    courant_ = -1;
    ligneCourante_ = nullptr;
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstListe);
    if (lignes.empty())
        return;
    for (auto it = lignes.rbegin(); it != lignes.rend(); ++it)
        if (*it < Nombre())
            Retire(*it);
    vues_listes::SupprimeLignes(lstListe, lignes, lignes.front());
    if (QTreeWidgetItem* ligne = lstListe->currentItem(); ligne && ligne->isSelected()) {
        lstClick();
        return;
    }
    panneauDetail->setVisible(false);
    edtNomCle->clear();
    VideDetail();
    memo->clear();
}

bool TFenListeRoutines::ValideOk()
{
    // The panel's pending edit must be stored before Remplace, which may move the routines out of
    // the derived class, as TFenTriggers does.
    if (!Memorise())
        return false;
    Remplace();
    return true;
}
