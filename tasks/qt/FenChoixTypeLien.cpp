/*
 * Lists the catalogue of task kinds and turns the selected row back into its numeric code. The
 * rows carry no data besides their text, so the label is the link between what is shown and the
 * code returned. Headings are ordinary selectable rows, and ValideOk is what turns them away.
 */
#include "tasks/qt/FenChoixTypeLien.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "tasks/CatalogueLiens.h"
#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;

// Headings white and bold on black.
void MarqueEntete(QListWidgetItem* element)
{
    QFont police = element->font();
    police.setBold(true);
    element->setFont(police);
    element->setForeground(Qt::white);
    element->setBackground(Qt::black);
}
} // namespace

TFenChoixTypeLien::TFenChoixTypeLien(QWidget* proprietaire, int* code, bool modeSauvegardeAuto, bool dansEnchainement)
    : TDialogueBase(proprietaire), code_(code)
{
    setWindowTitle(plat::VersQString(tx::TitreCatalogue));
    resize(380, 640);
    lstTaches = new QListWidget(this);
    lstTaches->setObjectName("lstTaches");
    lstTaches->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnOK = BoutonTache(this, tx::Ok, "btnOK");
    btnOK->setDefault(true);
    btnAnnuler = BoutonTache(this, tx::Annuler, "btnAnnuler");
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lstTaches, 1);
    disposition->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenChoixTypeLien::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixTypeLien::reject);
    connect(lstTaches, &QListWidget::itemDoubleClicked, this, &TFenChoixTypeLien::accept);

    for (const TLigneCatalogue& l : LignesCatalogue(modeSauvegardeAuto, dansEnchainement)) {
        auto* element = new QListWidgetItem(plat::VersQString(l.Libelle), lstTaches);
        // A bracket in the label marks a heading, which affects its look alone.
        if (l.Libelle.find('[') != std::string_view::npos)
            MarqueEntete(element);
    }
    lstTaches->setCurrentRow(0);
}

// The result is reset to -1 first, so a refused choice cannot leave an earlier code behind.
bool TFenChoixTypeLien::ValideOk()
{
    *code_ = -1;
    int premiere = -1;
    // Several rows can be selected and Qt promises no order for them, so the topmost is searched
    // for: rows 7 and 3 give 3.
    for (const QListWidgetItem* e : lstTaches->selectedItems()) {
        const int ligne = lstTaches->row(e);
        if (premiere < 0 || ligne < premiere)
            premiere = ligne;
    }
    if (premiere < 0)
        return false;
    // The lookup uses the displayed text, so any decoration added to a label would break it. Code
    // 0 means that the row is not a kind.
    const int code = CodeDuLibelleLien(plat::DepuisQString(lstTaches->item(premiere)->text()));
    if (code == 0)
        return false;
    *code_ = code;
    return true;
}
