/*
 * Lets the user pick one table name from a sorted drop-down, filled from a fixed list or from the
 * tables of GestionnaireBDD, and stores the choice in the caller's string. The constructor and
 * RemplitTables both go through Remplit, which also sets the selection, and creating a table
 * refills the list the same way. Ecrit is the one place that stores the choice, reached from
 * ValideOk and from the callback given to the button row, so the caller's pointers must outlive
 * the dialog.
 */
#include "database/qt/FChoixUneTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "base/ListeStrings.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FAssistantNomTable.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

TFenChoixUneTable* FenChoixUneTable = nullptr;

namespace {

using plat::Q;

// Fills a sorted drop-down list and selects `choisie` (ignoring case), else the first item.
void Remplit(QComboBox* choix, std::vector<std::string> noms, const std::string& choisie)
{
    // Plain byte order: capitals sort before small letters, although the search below ignores
    // case.
    std::sort(noms.begin(), noms.end());
    choix->clear();
    for (const std::string& n : noms)
        choix->addItem(Q(n));
    const auto trouve = std::find_if(noms.begin(), noms.end(), [&](const std::string& n) { return plat::EgalSansCasse(n, choisie); });
    // The items were added in the order of noms, so the position found is also the item index:
    // with client and commande, Commande gives 1, an unknown name 0, and an empty list -1.
    choix->setCurrentIndex(noms.empty() ? -1 : trouve == noms.end() ? 0 : static_cast<int>(trouve - noms.begin()));
}

} // namespace

TFenChoixUneTable::TFenChoixUneTable(QWidget* proprietaire, std::string* table, const TListeStrings* liste,
                                     bool assistant, bool* cree, TListeStrings* tablesCreees)
    : plat::TDialogueBase(proprietaire), table_(table), assistant_(assistant), cree_(cree),
      tablesCreees_(cree ? tablesCreees : nullptr)
{
    setObjectName("TFenChoixUneTable");
    setWindowTitle(Q("Choix de la table"));
    // Cleared at once, so a dialog closed without Ecrit reports no created table.
    if (cree_)
        *cree_ = false;
    auto* page = new QVBoxLayout(this);
    blocInfos = CreeBandeauInfos();
    blocInfos->setObjectName("blocInfos");
    page->addWidget(blocInfos);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(Q("Sélection de la table :"_ansi)));
    cboTableBDD = new QComboBox;
    cboTableBDD->setObjectName("cboTableBDD");
    cboTableBDD->setMaxVisibleItems(25);
    ligne->addWidget(cboTableBDD, 1);
    btnNouvelleTable = new QPushButton(Q("Nouvelle table"));
    btnNouvelleTable->setObjectName("btnNouvelleTable");
    ligne->addWidget(btnNouvelleTable);
    page->addLayout(ligne);
    // Assigns only the TBoutonsValidation base; this must come before the addLayout, which uses
    // its ligneBoutons.
    static_cast<TBoutonsValidation&>(*this) = CreeBoutonsValidation(this, assistant, [this] { Ecrit(); });
    page->addLayout(ligneBoutons);
    connect(btnNouvelleTable, &QPushButton::clicked, this, &TFenChoixUneTable::btnNouvelleTableClick);

    if (liste) {
        std::vector<std::string> noms;
        for (int i = 0; i < liste->DonneNombre(); ++i)
            if (const std::string* n = liste->DonneChaine(i))
                noms.push_back(*n);
        Remplit(cboTableBDD, noms, *table);
        btnNouvelleTable->hide();
    } else {
        RemplitTables(*table);
    }
}

void TFenChoixUneTable::RemplitTables(const std::string& choisie)
{
    std::vector<std::string> noms;
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            noms.push_back(t->Nom);
    Remplit(cboTableBDD, noms, choisie);
}

void TFenChoixUneTable::SansNouvelleTable()
{
    if (btnNouvelleTable)
        btnNouvelleTable->hide();
}

void TFenChoixUneTable::AfficheInfos(const std::string* texte)
{
    AfficheBandeauInfos(blocInfos, texte);
}

void TFenChoixUneTable::btnNouvelleTableClick()
{
    if (!GestionnaireBDD)
        return;
    std::string nom;
    if (!CreeNouvelleTable(this, GestionnaireBDD->Tables, nom))
        return;
    // Refilled rather than appended to, which keeps the list sorted and selects the new table.
    RemplitTables(nom);
    if (tablesCreees_)
        tablesCreees_->Ajoute(nom);
    // In the wizard form the new structure is not saved here.
    if (!assistant_)
        GestionnaireBDD->SauveStructure("");
}

void TFenChoixUneTable::Ecrit()
{
    *table_ = cboTableBDD->currentIndex() < 0 ? std::string() : plat::DepuisQString(cboTableBDD->currentText());
    // Looks the choice up in the caller's list, so a table already there when the dialog opened
    // counts too.
    if (cree_ && tablesCreees_)
        *cree_ = tablesCreees_->DonneIndice(*table_) >= 0;
}

bool TFenChoixUneTable::ValideOk()
{
    Ecrit();
    return true;
}
