/*
 * Composes the list of tables of a query and the SQL join between them. travail_ is the working
 * join: memoJointureExit brings the editor's text into it, and ActualiseJointure puts it back on
 * screen after each change of tables. The caller's two strings change only in Ecrit, so cancelling
 * loses nothing of theirs. A second dialog asks for the alias that tells apart two uses of one
 * table.
 */
#include "database/qt/FChoixTables.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <Qsci/qscilexersql.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include "database/JointureBDD.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DlgAideJointure.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

TFenChoixTables* FenChoixTables = nullptr;
TFenAliasTable* FenAliasTable = nullptr;

namespace {
using namespace plat::litteraux;

using plat::Q;

constexpr std::string_view Titre = "VantorTool";

QPushButton* Bouton(const char* nom, const QString& texte, const QString& bulle)
{
    auto* b = new QPushButton(texte);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    return b;
}

} // namespace

// Both strings are read here and written later by Ecrit, so they must be valid pointers that
// outlive the dialog. With assistant set, the join is generated from the tables; without it, the
// text is left to the user.
TFenChoixTables::TFenChoixTables(QWidget* proprietaire, std::string* tables, std::string* jointure, bool assistant)
    : plat::TDialogueBase(proprietaire), tables_(tables), jointure_(jointure), travail_(*jointure), assistant_(assistant)
{
    setObjectName("TFenChoixTables");
    setWindowTitle(Q("Sélection tables SQL"_ansi));
    auto* page = new QVBoxLayout(this);
    blocInfos = CreeBandeauInfos();
    blocInfos->setObjectName("blocInfos");
    page->addWidget(blocInfos);
    auto* listes = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(new QLabel(Q("Liste des tables de la base de données"_ansi)));
    lstTablesDisponibles = new QListWidget;
    lstTablesDisponibles->setObjectName("lstTablesDisponibles");
    lstTablesDisponibles->setSortingEnabled(true);
    gauche->addWidget(lstTablesDisponibles);
    auto* milieu = new QVBoxLayout;
    btnAjouter = Bouton("btnAjouter", ">", "Ajouter");
    btnSupprimer = Bouton("btnSupprimer", "<", "Supprimer");
    btnModifierAlias = Bouton("btnModifierAlias", "AS", "Modifier Alias");
    milieu->addStretch();
    for (QPushButton* b : {btnAjouter, btnSupprimer, btnModifierAlias})
        milieu->addWidget(b);
    milieu->addStretch();
    auto* droite = new QVBoxLayout;
    droite->addWidget(new QLabel(Q("Tables utilisées dans le traitement"_ansi)));
    lstTablesSelectionnees = new QListWidget;
    lstTablesSelectionnees->setObjectName("lstTablesSelectionnees");
    droite->addWidget(lstTablesSelectionnees);
    listes->addLayout(gauche, 1);
    listes->addLayout(milieu);
    listes->addLayout(droite, 1);
    page->addLayout(listes, 1);
    page->addWidget(new QLabel("Jointure SQL"));
    memoJointure = new QsciScintilla;
    memoJointure->setObjectName("memoJointure");
    // QScintilla does not take ownership of a lexer; making the editor its parent gets it deleted
    // with the editor.
    memoJointure->setLexer(new QsciLexerSQL(memoJointure));
    memoJointure->setWrapMode(QsciScintilla::WrapWord);
    memoJointure->setUtf8(true);
    // QsciScintilla has no signal here for leaving the field, so eventFilter watches its focus
    // instead.
    memoJointure->installEventFilter(this);
    page->addWidget(memoJointure);
    btnAssistantManuelJointureBDD =
        Bouton("btnAssistantManuelJointureBDD", Q("Assistant MANUEL jointure à la création"_ansi), {});
    auto* ligneAssistant = new QHBoxLayout;
    ligneAssistant->addWidget(btnAssistantManuelJointureBDD);
    ligneAssistant->addStretch();
    page->addLayout(ligneAssistant);
    // The cast limits the assignment to the button part this dialog inherits. It fills the button
    // members, so ligneBoutons can be used only after this line.
    static_cast<TBoutonsValidation&>(*this) = CreeBoutonsValidation(this, assistant, [this] { Ecrit(); });
    page->addLayout(ligneBoutons);
    connect(btnAjouter, &QPushButton::clicked, this, &TFenChoixTables::btnAjouterClick);
    connect(lstTablesDisponibles, &QListWidget::itemDoubleClicked, this, &TFenChoixTables::btnAjouterClick);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenChoixTables::btnSupprimerClick);
    connect(btnModifierAlias, &QPushButton::clicked, this, &TFenChoixTables::btnModifierAliasClick);
    connect(btnAssistantManuelJointureBDD, &QPushButton::clicked, this,
            &TFenChoixTables::btnAssistantManuelJointureBDDClick);
    resize(720, 520);

    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            lstTablesDisponibles->addItem(Q(t->Nom));
    lstTablesDisponibles->setCurrentRow(lstTablesDisponibles->count() ? 0 : -1);
    // An element may carry an alias, such as "CLIENT AS c"; it is shown and kept as one text.
    for (const std::string& element : jointure_bdd::ElementsTables(*tables))
        lstTablesSelectionnees->addItem(Q(element));
    ActualiseJointure(true);
}

// Only takes note of the focus loss and always passes the event on, so the editor still handles
// it.
bool TFenChoixTables::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == memoJointure && e->type() == QEvent::FocusOut)
        memoJointureExit();
    return plat::TDialogueBase::eventFilter(objet, e);
}

void TFenChoixTables::AfficheInfos(const std::string* texte)
{
    AfficheBandeauInfos(blocInfos, texte);
}

// Follows the order of the rows, which therefore becomes the order of the tables in the result.
std::string TFenChoixTables::TablesChoisies() const
{
    std::vector<std::string> elements;
    for (int i = 0; i < lstTablesSelectionnees->count(); ++i)
        elements.push_back(plat::DepuisQString(lstTablesSelectionnees->item(i)->text()));
    return jointure_bdd::JointTables(elements);
}

// Replaces the whole join, in travail_ and on screen, from the current tables. Without an open
// database the join becomes empty.
void TFenChoixTables::GenereJointure()
{
    travail_ = GestionnaireBDD ? jointure_bdd::GenereJointure(*GestionnaireBDD,
                                                              jointure_bdd::ElementsTables(TablesChoisies()))
                               : std::string();
    memoJointure->setText(Q(travail_));
}

// Brings the join in line with the number of tables. Below two there is nothing to join, so going
// from two tables to one erases the text and disables its controls. From two on, the text is kept,
// and only the assistant mode goes further and regenerates it.
void TFenChoixTables::ActualiseJointure(bool initial)
{
    const bool plusieurs = lstTablesSelectionnees->count() >= 2;
    if (!plusieurs) {
        travail_.clear();
        memoJointure->clear();
        memoJointure->setEnabled(false);
        btnAssistantManuelJointureBDD->setEnabled(false);
        return;
    }
    memoJointure->setText(Q(travail_));
    memoJointure->setEnabled(true);
    btnAssistantManuelJointureBDD->setEnabled(true);
    if (!assistant_)
        return;
    // The question protects a text the user could lose, so it is asked only when the join is not
    // empty and a change of tables led here. At opening, or with an empty join, generation goes
    // ahead without asking.
    if (!travail_.empty() && !initial &&
        !plat::Messages().Question("Assistant jointure automatique", "Souhaitez-vous regénérer la jointure ?"_ansi))
        return;
    GenereJointure();
}

void TFenChoixTables::btnAjouterClick()
{
    const QListWidgetItem* table = lstTablesDisponibles->currentItem();
    if (!table)
        return;
    // ActualiseJointure rewrites the editor from travail_, so text typed since the last focus
    // change must be taken in first or it would be lost.
    memoJointureExit();
    const std::string nom = plat::DepuisQString(table->text());
    std::string element = nom;
    // A table already listed under its bare name needs an alias to be used again: adding CLIENT
    // twice with alias c gives "CLIENT" and "CLIENT AS c". The match is on the full text, so an
    // entry that already has an alias does not count.
    if (!lstTablesSelectionnees->findItems(table->text(), Qt::MatchExactly).isEmpty()) {
        std::string alias;
        TFenAliasTable dialogue(this, nom, &alias);
        // The pointer refers to a dialog on the stack and is reset as soon as exec returns, before
        // it could dangle.
        FenAliasTable = &dialogue;
        const int resultat = dialogue.exec();
        FenAliasTable = nullptr;
        if (resultat != ResultatOk)
            return;
        element = nom + " AS " + alias;
    }
    lstTablesSelectionnees->addItem(Q(element));
    ActualiseJointure(false);
}

void TFenChoixTables::btnSupprimerClick()
{
    const int ligne = lstTablesSelectionnees->currentRow();
    if (ligne < 0)
        return;
    memoJointureExit();
    // takeItem hands the item over to the caller, which has to delete it.
    delete lstTablesSelectionnees->takeItem(ligne);
    // Keeps the selection at the same place or on the new last row. Removing row 2 of 3 gives
    // min(2, 1) = 1; removing the only row gives -1, no selection.
    lstTablesSelectionnees->setCurrentRow(std::min(ligne, lstTablesSelectionnees->count() - 1));
    ActualiseJointure(false);
}

void TFenChoixTables::btnModifierAliasClick()
{
    QListWidgetItem* element = lstTablesSelectionnees->currentItem();
    if (!element)
        return;
    std::string table, alias;
    // The alias is split off into a local string, which the dialog edits; the row is rebuilt in
    // place after OK and keeps its position.
    jointure_bdd::DecoupeAlias(plat::DepuisQString(element->text()), table, alias);
    TFenAliasTable dialogue(this, table, &alias);
    FenAliasTable = &dialogue;
    const int resultat = dialogue.exec();
    FenAliasTable = nullptr;
    if (resultat == ResultatOk)
        element->setText(Q(jointure_bdd::ElementAvecAlias(table, alias)));
}

// The helper starts from an empty join, not from the current one, and on OK its result replaces
// the whole text.
void TFenChoixTables::btnAssistantManuelJointureBDDClick()
{
    std::string jointure;
    TDlgAideJointure assistant(this, &jointure, TablesChoisies());
    DlgAideJointure = &assistant;
    const int resultat = assistant.exec();
    DlgAideJointure = nullptr;
    if (resultat != ResultatOk)
        return;
    travail_ = jointure;
    memoJointure->setText(Q(travail_));
}

// Folds the editor's text into one line: each line is trimmed, which also drops carriage returns,
// and they are joined by a space. "A.ID = B.ID" followed by an indented "AND B.X = 1" becomes
// "A.ID = B.ID AND B.X = 1". An empty editor gives an empty join, which ValideOk relies on.
void TFenChoixTables::memoJointureExit()
{
    QStringList lignes;
    for (const QString& ligne : memoJointure->text().split('\n'))
        lignes << ligne.trimmed();
    travail_ = plat::DepuisQString(lignes.join(' '));
}

// Takes the editor's text in first, as the focus may still be in it and travail_ out of date.
void TFenChoixTables::Ecrit()
{
    memoJointureExit();
    *tables_ = TablesChoisies();
    *jointure_ = travail_;
}

// No table at all is refused. Several tables without a join are only warned about and still
// accepted.
bool TFenChoixTables::ValideOk()
{
    const int nombre = lstTablesSelectionnees->count();
    if (nombre == 0) {
        plat::Messages().Information(Titre, "Aucune table n'a été sélectionnée"_ansi);
        return false;
    }
    // Has to come before the test on travail_, which it brings up to date.
    Ecrit();
    if (travail_.empty() && nombre > 1)
        plat::Messages().Information(Titre, "Attention - aucune jointure n'a été associée. Le résultat de la requête "
                                            "sera un produit cartésien de toutes les tables sélectionnées"_ansi);
    return true;
}

// The incoming alias is shown as the starting value, so the pointer must be valid: empty for a new
// alias, the current one when editing.
TFenAliasTable::TFenAliasTable(QWidget* proprietaire, const std::string& table, std::string* alias)
    : plat::TDialogueBase(proprietaire), alias_(alias)
{
    setObjectName("TFenAliasTable");
    setWindowTitle(Q("Alias table : " + table));
    auto* page = new QVBoxLayout(this);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(Q("Nom alias :")));
    edtAliasTable = new TEditIdentifiant(TEditIdentifiant::Casse::Minuscules);
    edtAliasTable->setObjectName("edtAliasTable");
    edtAliasTable->setText(Q(*alias));
    ligne->addWidget(edtAliasTable, 1);
    page->addLayout(ligne);
    const TBoutonsValidation boutons = CreeBoutonsValidation(this, false);
    btnOK = boutons.btnOK;
    btnAnnuler = boutons.btnAnnuler;
    page->addLayout(boutons.ligneBoutons);
}

// The alias reaches the caller's string here and nowhere else.
bool TFenAliasTable::ValideOk()
{
    *alias_ = plat::DepuisQString(edtAliasTable->text());
    return true;
}
