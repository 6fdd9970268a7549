#include "database/qt/FChoixTables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

namespace {
using namespace plat::litteraux;

QString Q(std::string_view texte)
{
    return plat::VersQString(texte);
}

constexpr std::string_view Titre = "VantorTool";

} // namespace

TFenChoixTables::TFenChoixTables(QWidget* proprietaire, std::string* tables, std::string* jointure, bool /*assistant*/)
    : plat::TDialogueBase(proprietaire), tables_(tables), jointure_(jointure), travail_(*jointure)
{
    setObjectName("TFenChoixTables");
    setWindowTitle(Q("Sélection tables SQL"_ansi));
    auto* page = new QVBoxLayout(this);
    auto* listes = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(new QLabel(Q("Liste des tables de la base de données"_ansi)));
    lstTablesDisponibles = new QListWidget;
    lstTablesDisponibles->setObjectName("lstTablesDisponibles");
    lstTablesDisponibles->setSortingEnabled(true);
    gauche->addWidget(lstTablesDisponibles);
    auto* milieu = new QVBoxLayout;
    btnAjouter = new QPushButton(">");
    btnAjouter->setObjectName("btnAjouter");
    btnAjouter->setToolTip("Ajouter");
    btnSupprimer = new QPushButton("<");
    btnSupprimer->setObjectName("btnSupprimer");
    btnSupprimer->setToolTip("Supprimer");
    milieu->addStretch();
    milieu->addWidget(btnAjouter);
    milieu->addWidget(btnSupprimer);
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
    memoJointure = new QPlainTextEdit;
    memoJointure->setObjectName("memoJointure");
    page->addWidget(memoJointure);
    auto* boutons = new QHBoxLayout;
    btnOK = new QPushButton("OK");
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton("Annuler");
    btnAnnuler->setObjectName("btnAnnuler");
    boutons->addStretch();
    boutons->addWidget(btnOK);
    boutons->addWidget(btnAnnuler);
    page->addLayout(boutons);
    connect(btnOK, &QPushButton::clicked, this, &TFenChoixTables::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixTables::reject);
    connect(btnAjouter, &QPushButton::clicked, this, &TFenChoixTables::btnAjouterClick);
    connect(lstTablesDisponibles, &QListWidget::itemDoubleClicked, this, &TFenChoixTables::btnAjouterClick);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenChoixTables::btnSupprimerClick);

    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            lstTablesDisponibles->addItem(Q(t->Nom));
    lstTablesDisponibles->setCurrentRow(lstTablesDisponibles->count() ? 0 : -1);
    if (!tables->empty()) {
        size_t debut = 0;
        while (debut <= tables->size()) {
            const size_t fin = std::min(tables->find(';', debut), tables->size());
            lstTablesSelectionnees->addItem(Q(tables->substr(debut, fin - debut)));
            debut = fin + 1;
        }
    }
    ActualiseJointure();
}

void TFenChoixTables::ActualiseJointure()
{
    const bool plusieurs = lstTablesSelectionnees->count() >= 2;
    if (!plusieurs)
        travail_.clear();
    memoJointure->setPlainText(Q(travail_));
    memoJointure->setEnabled(plusieurs);
}

void TFenChoixTables::btnAjouterClick()
{
    const QListWidgetItem* table = lstTablesDisponibles->currentItem();
    if (!table)
        return;
    // A table already chosen needs an alias, which this chooser does not ask for yet.
    if (!lstTablesSelectionnees->findItems(table->text(), Qt::MatchExactly).isEmpty())
        return;
    memoJointureExit();
    lstTablesSelectionnees->addItem(table->text());
    ActualiseJointure();
}

void TFenChoixTables::btnSupprimerClick()
{
    const int ligne = lstTablesSelectionnees->currentRow();
    if (ligne < 0)
        return;
    memoJointureExit();
    delete lstTablesSelectionnees->takeItem(ligne);
    lstTablesSelectionnees->setCurrentRow(std::min(ligne, lstTablesSelectionnees->count() - 1));
    ActualiseJointure();
}

void TFenChoixTables::memoJointureExit()
{
    QStringList lignes;
    for (const QString& ligne : memoJointure->toPlainText().split('\n'))
        lignes << ligne.trimmed();
    travail_ = plat::DepuisQString(lignes.join(' '));
}

bool TFenChoixTables::ValideOk()
{
    const int nombre = lstTablesSelectionnees->count();
    if (nombre == 0) {
        plat::Messages().Information(Titre, "Aucune table n'a été sélectionnée"_ansi);
        return false;
    }
    memoJointureExit();
    std::string tables;
    for (int i = 0; i < nombre; ++i) {
        if (i)
            tables += ';';
        tables += plat::DepuisQString(lstTablesSelectionnees->item(i)->text());
    }
    *tables_ = tables;
    *jointure_ = travail_;
    if (travail_.empty() && nombre > 1)
        plat::Messages().Information(Titre, "Attention - aucune jointure n'a été associée. Le résultat de la requête "
                                            "sera un produit cartésien de toutes les tables sélectionnées"_ansi);
    return true;
}
