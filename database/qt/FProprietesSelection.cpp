/*
 * Fills two line editors of a query from the record they are given and copies the controls back in
 * btnOKClick, the one place where the record changes. Annuler goes straight to reject. The record
 * is held by pointer, so it must outlive the dialog. A selection line's criterion takes a longer
 * path: it is turned into a formula text in formule_, edited in a separate formula dialog, and
 * turned back into a criterion on OK. Both editors share the helpers that fill and read the column
 * list.
 */
#include "database/qt/FProprietesSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "base/ListeTabStrings.h"
#include "database/RequeteBDD.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"

using namespace plat::litteraux;

TFenProprietesSelection* FenProprietesSelection = nullptr;
TFenProprietesTri* FenProprietesTri = nullptr;

namespace {

using outils_bdd::Case;

using plat::Q;

QComboBox* Liste(const char* nom)
{
    auto* c = new QComboBox;
    c->setObjectName(nom);
    c->setMaxVisibleItems(20);
    c->setMinimumWidth(300);
    return c;
}

// Fills the column list and selects the record's column, else the first entry.
void RemplitColonnes(QComboBox* liste, const std::vector<std::string>& colonnes, const std::string& colonne)
{
    // -1 means no match so far, and the first exact, case-sensitive match is kept. With columns A
    // and B and a record holding C, choisie stays -1 and the last line raises it to 0, so A is
    // shown and is what OK would store.
    int choisie = -1;
    for (size_t i = 0; i < colonnes.size(); ++i) {
        liste->addItem(Q(colonnes[i]));
        if (choisie < 0 && colonnes[i] == colonne)
            choisie = static_cast<int>(i);
    }
    // An empty list has no row 0, so it gets -1, the value LitColonne tests before it overwrites
    // the record's column.
    liste->setCurrentIndex(colonnes.empty() ? -1 : std::max(choisie, 0));
}

// The chosen column; an empty list keeps the record's column.
void LitColonne(const QComboBox* liste, std::string& colonne)
{
    if (liste->currentIndex() >= 0)
        colonne = plat::DepuisQString(liste->currentText());
}

// The two buttons come back through references because each dialog keeps them in its own fields.
// Only Annuler is connected here; each caller connects OK to its own btnOKClick, which has to
// write the record before accepting.
void AjouteBoutons(plat::TDialogueBase* d, QVBoxLayout* page, QPushButton*& ok, QPushButton*& annuler)
{
    ok = new QPushButton("OK");
    ok->setObjectName("btnOK");
    annuler = new QPushButton("Annuler");
    annuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({ok, annuler}));
    QObject::connect(annuler, &QPushButton::clicked, d, &QDialog::reject);
}

} // namespace

// The column list is built from `tables` and `bloc` during construction only, while `filtre` and
// `zonesOffertes` are kept for the later clicks.
TFenProprietesSelection::TFenProprietesSelection(QWidget* proprietaire, TStructTmpFiltre* filtre,
                                                 const std::string& tables, bool zonesOffertes,
                                                 const TtplBlocQRB* bloc)
    : plat::TDialogueBase(proprietaire), filtre_(filtre), zonesOffertes_(zonesOffertes)
{
    setObjectName("TFenProprietesSelection");
    setWindowTitle(Q("Propriétés sélection"_ansi));
    auto* page = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    page->addLayout(g);
    cboChamps = Liste("cboChamps");
    cacNomColonneFixe = Case("cacNomColonneFixe", "Nom Colonne fixe", filtre->ColonneFixe);
    g->addWidget(new QLabel(Q("Nom colonne :")), 0, 0);
    g->addWidget(cboChamps, 0, 1);
    g->addWidget(cacNomColonneFixe, 0, 2);
    cboOperateurRelationnel = Liste("cboOperateurRelationnel");
    // The rows follow the order of OperateursRelationnels(), so a row number is also an index into
    // that table. btnOKClick relies on this to get the code back from the chosen row.
    for (const auto& op : requete_bdd::OperateursRelationnels())
        cboOperateurRelationnel->addItem(Q(op.libelle));
    cboOperateurRelationnel->setCurrentIndex(requete_bdd::IndiceOperateur(filtre->Operateur));
    cacOperateurRelationnelFixe =
        Case("cacOperateurRelationnelFixe", "Opérateur relationnel fixe"_ansi, filtre->OperateurFixe);
    g->addWidget(new QLabel(Q("Opérateur relationnel :"_ansi)), 1, 0);
    g->addWidget(cboOperateurRelationnel, 1, 1);
    g->addWidget(cacOperateurRelationnelFixe, 1, 2);
    btnCritereDefaut = new QPushButton(Q("Critère par défaut"_ansi));
    btnCritereDefaut->setObjectName("btnCritereDefaut");
    // The button stays disabled until TimerTimer runs, 200 ms after the timer starts at the end of
    // the constructor.
    btnCritereDefaut->setEnabled(false);
    memoCritereDefaut = new QPlainTextEdit;
    memoCritereDefaut->setObjectName("memoCritereDefaut");
    memoCritereDefaut->setReadOnly(true);
    memoCritereDefaut->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoCritereDefaut->setFixedHeight(60);
    cacCritereFixe = Case("cacCritereFixe", "Critère fixe"_ansi, filtre->CritereFixe);
    g->addWidget(btnCritereDefaut, 2, 0);
    g->addWidget(memoCritereDefaut, 2, 1);
    g->addWidget(cacCritereFixe, 2, 2);
    cboOperateurLogique = Liste("cboOperateurLogique");
    cboOperateurLogique->addItems({"ET", "OU"});
    // "&&" selects row 0 and "||" row 1; any other stored text leaves the list with no selection.
    cboOperateurLogique->setCurrentIndex(filtre->OperateurLogique == "&&" ? 0 : filtre->OperateurLogique == "||" ? 1 : -1);
    cacOperateurLogiqueFixe =
        Case("cacOperateurLogiqueFixe", "Opérateur logique fixe"_ansi, filtre->OperateurLogiqueFixe);
    g->addWidget(new QLabel(Q("Opérateur logique :"_ansi)), 3, 0);
    g->addWidget(cboOperateurLogique, 3, 1);
    g->addWidget(cacOperateurLogiqueFixe, 3, 2);
    cacParentheseOuvrante = Case("cacParentheseOuvrante", "Parenthèse ouvrante"_ansi, filtre->ParentheseOuvrante);
    cacParentheseFermante = Case("cacParentheseFermante", "Parenthèse fermante"_ansi, filtre->ParentheseFermante);
    g->addWidget(cacParentheseOuvrante, 4, 1);
    g->addWidget(cacParentheseFermante, 5, 1);
    AjouteBoutons(this, page, btnOK, btnAnnuler);
    connect(btnOK, &QPushButton::clicked, this, &TFenProprietesSelection::btnOKClick);
    connect(btnCritereDefaut, &QPushButton::clicked, this, &TFenProprietesSelection::btnCritereDefautClick);

    RemplitColonnes(cboChamps, requete_bdd::ColonnesOffertes(GestionnaireBDD, tables, bloc), filtre->Colonne);
    // The dialog works on the formula form from here on; the record's own Critere is not touched
    // again until OK.
    formule_ = requete_bdd::CritereVersFormule(filtre->Critere);
    memoCritereDefaut->setPlainText(Q(formule_));
    // The size is frozen only once the lists and the memo are filled, because the hint is computed
    // from the controls as they stand at that moment.
    setFixedSize(sizeHint());
    Timer.setInterval(200);
    Timer.setSingleShot(true);
    connect(&Timer, &QTimer::timeout, this, &TFenProprietesSelection::TimerTimer);
    Timer.start();
}

// The timer is single-shot, so stopping it matters only when this public method is called
// directly: the pending timeout is then cancelled.
void TFenProprietesSelection::TimerTimer()
{
    Timer.stop();
    btnCritereDefaut->setEnabled(true);
}

void TFenProprietesSelection::btnCritereDefautClick()
{
    // The list lives on the stack for the length of the editor's run. When zones are offered but
    // there is no current structure, the editor receives an empty list; when they are not offered,
    // it receives null.
    TListeTabStrings zones;
    if (zonesOffertes_ && StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, false, true, false, false);
    // The editor is given formule_ itself, and the memo is only a read-only view of it, refreshed
    // when the editor is accepted.
    TDlgFormule editeur(this, &formule_, zonesOffertes_ ? &zones : nullptr);
    if (editeur.Execute())
        memoCritereDefaut->setPlainText(Q(formule_));
}

void TFenProprietesSelection::btnOKClick()
{
    LitColonne(cboChamps, filtre_->Colonne);
    filtre_->ColonneFixe = cacNomColonneFixe->isChecked();
    const int op = cboOperateurRelationnel->currentIndex();
    // With no row selected the stored operator is kept. The test also protects the table access,
    // as -1 cast to size_t would be a huge index.
    if (op >= 0)
        filtre_->Operateur = std::string(requete_bdd::OperateursRelationnels()[static_cast<size_t>(op)].code);
    filtre_->OperateurFixe = cacOperateurRelationnelFixe->isChecked();
    // The conversion runs on each OK, even when the formula editor was never opened.
    filtre_->Critere = requete_bdd::FormuleVersCritere(formule_);
    filtre_->CritereFixe = cacCritereFixe->isChecked();
    // Row 0 gives "&&"; row 1 and an empty selection both give "||".
    filtre_->OperateurLogique = cboOperateurLogique->currentIndex() == 0 ? "&&" : "||";
    filtre_->OperateurLogiqueFixe = cacOperateurLogiqueFixe->isChecked();
    filtre_->ParentheseOuvrante = cacParentheseOuvrante->isChecked();
    filtre_->ParentheseFermante = cacParentheseFermante->isChecked();
    accept();
}

// A non-null `noms` goes to the column lookup and also hides the direction label and list.
TFenProprietesTri::TFenProprietesTri(QWidget* proprietaire, TStructTmpTri* tri, const std::string& tables,
                                     const TtplBlocQRB* bloc, const TListeStrings* noms)
    : plat::TDialogueBase(proprietaire), tri_(tri)
{
    setObjectName("TFenProprietesTri");
    setWindowTitle(Q("Propriétés sélection"_ansi));
    auto* page = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    page->addLayout(g);
    cboChamps = Liste("cboChamps");
    g->addWidget(new QLabel(Q("Nom colonne :")), 0, 0);
    g->addWidget(cboChamps, 0, 1);
    lblSensTri = new QLabel(Q("Sens du tri :"));
    lblSensTri->setObjectName("lblSensTri");
    cboSensTri = Liste("cboSensTri");
    cboSensTri->addItems({"Ascendant", "Descendant"});
    g->addWidget(lblSensTri, 1, 0);
    g->addWidget(cboSensTri, 1, 1);
    AjouteBoutons(this, page, btnOK, btnAnnuler);
    connect(btnOK, &QPushButton::clicked, this, &TFenProprietesTri::btnOKClick);
    RemplitColonnes(cboChamps, requete_bdd::ColonnesOffertes(GestionnaireBDD, tables, bloc, noms), tri->Colonne);
    lblSensTri->setVisible(!noms);
    cboSensTri->setVisible(!noms);
    // Sens 1 selects Ascendant and 2 Descendant; another value shows no selection.
    cboSensTri->setCurrentIndex(tri->Sens == 1 ? 0 : tri->Sens == 2 ? 1 : -1);
    setFixedSize(sizeHint());
}

void TFenProprietesTri::btnOKClick()
{
    LitColonne(cboChamps, tri_->Colonne);
    // isVisibleTo asks whether the list was hidden explicitly, whatever the state of the dialog
    // itself, so it tells if a direction was offered. Without one, a Sens of 1 is kept and another
    // value, such as 0, becomes 2.
    if (cboSensTri->isVisibleTo(this))
        tri_->Sens = cboSensTri->currentIndex() == 0 ? 1 : 2;
    else if (tri_->Sens != 1)
        tri_->Sens = 2;
    accept();
}
