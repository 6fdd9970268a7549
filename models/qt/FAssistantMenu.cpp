#include "models/qt/FAssistantMenu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/BlocsContenus.h"
#include "models/StrDlgMenu.h"
#include "models/Textes.h"
#include "platform/qt/QtPlatform.h"
#include "zones/ContenusZones.h"

namespace tmo = textes::modeles;

TFenAssistantMenu::TFenAssistantMenu(QWidget* proprietaire, TEditionContenu& edition, TStrDlgMenu& menu)
    : plat::TDialogueBase(proprietaire), edition_(edition), menu_(menu)
{
    setWindowTitle(plat::VersQString(tmo::TitreMenu));
    auto* f = new QFormLayout;
    Champs = std::make_unique<assistants::ChampsZone>(f, edition, true);
    cboTypeMenu = new QComboBox;
    cboTypeMenu->addItems({plat::VersQString(tmo::MenuHorizontal), plat::VersQString(tmo::MenuAccordeon)});
    cboTypeMenu->setCurrentIndex(menu.TypeMenu == 1 ? 1 : 0);
    cboTheme = new QComboBox;
    cboTheme->addItems({plat::VersQString(tmo::Modele1), plat::VersQString(tmo::Modele2), plat::VersQString(tmo::Modele3)});
    cboTheme->setCurrentIndex(menu.NoThemeAssocie >= 0 && menu.NoThemeAssocie <= 2 ? menu.NoThemeAssocie : 0);
    f->addRow(plat::VersQString(tmo::TypeMenu), cboTypeMenu);
    f->addRow(plat::VersQString(tmo::Theme), cboTheme);
    Articles = new assistants::ListeSimple;
    Articles->btnAjouter->setText(plat::VersQString(tmo::AjouterArticle));
    Articles->btnSupprimer->setText(plat::VersQString(tmo::SupprimerArticle));
    auto* ok = new QPushButton(plat::VersQString(tmo::Ok));
    auto* annuler = new QPushButton(plat::VersQString(tmo::Annuler));
    ok->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(Articles);
    l->addLayout(plat::LigneBoutons({ok, annuler}));
    Remplit();

    connect(Articles->btnAjouter, &QPushButton::clicked, this, [this] {
        auto a = std::make_unique<TStrDlgItemMenu>(nullptr);
        const size_t n = std::max<size_t>(1, [] {
            size_t s = 0;
            for (const auto& l : contenus::Langues())
                s += l.Standard ? 1 : 0;
            return s;
        }());
        a->Textes.Standard.assign(n, std::string());
        a->Textes.Standard[0] = plat::DepuisQString(Articles->edtElement->text());
        menu_.Articles.push_back(std::move(a));
        Articles->edtElement->clear();
        Remplit();
    });
    connect(Articles->btnSupprimer, &QPushButton::clicked, this, [this] {
        const int i = Articles->lstElements->currentRow();
        if (i < 0 || i >= static_cast<int>(menu_.Articles.size()))
            return;
        menu_.Articles.erase(menu_.Articles.begin() + i);
        Remplit();
    });
    connect(ok, &QPushButton::clicked, this, &TFenAssistantMenu::accept);
    connect(annuler, &QPushButton::clicked, this, &TFenAssistantMenu::reject);
}

void TFenAssistantMenu::Remplit()
{
    Articles->lstElements->clear();
    for (const auto& a : menu_.Articles)
        Articles->lstElements->addItem(plat::VersQString(a->Textes.Donne(true, 0)));
}

bool TFenAssistantMenu::ValideOk()
{
    Champs->Applique(edition_);
    menu_.TypeMenu = static_cast<std::int16_t>(cboTypeMenu->currentIndex());
    menu_.NoThemeAssocie = static_cast<std::int16_t>(cboTheme->currentIndex());
    return true;
}
