#include "models/qt/FenChoixComposant.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/Fichiers.h"
#include "platform/qt/QtPlatform.h"

namespace {

// (name, full path) of the component folders, sorted by name.
std::vector<std::pair<std::string, std::string>> ListeComposants()
{
    std::vector<std::pair<std::string, std::string>> composants;
    const std::string programme = plat::RepertoireProgramme();
    for (const char* sousDossier : {"\\Modeles\\Systeme\\Composants", "\\Modeles\\Prive\\Composants"}) {
        const std::string dossier = programme + sousDossier;
        for (const plat::EntreeRepertoire& e : plat::ListeRepertoire(dossier + "\\*"))
            if (e.dossier)
                composants.emplace_back(e.nom, dossier + "\\" + e.nom);
    }
    std::sort(composants.begin(), composants.end());
    return composants;
}

} // namespace

TFenChoixComposant::TFenChoixComposant(QWidget* proprietaire, std::string& repComposant)
    : TDialogueBase(proprietaire), repComposant_(repComposant)
{
    setWindowTitle(QString::fromUtf8("Intégration composant"));
    lstComposants = new QListWidget(this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    connect(btnOK, &QPushButton::clicked, this, &TFenChoixComposant::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixComposant::reject);
    connect(lstComposants, &QListWidget::currentRowChanged, this, [this](int ligne) { btnOK->setEnabled(ligne >= 0); });
    connect(lstComposants, &QListWidget::itemDoubleClicked, this, &TFenChoixComposant::accept);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lstComposants);
    disposition->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    for (auto& [nom, chemin] : ListeComposants()) {
        lstComposants->addItem(plat::VersQString(nom));
        chemins_.push_back(std::move(chemin));
    }
}

bool TFenChoixComposant::ValideOk()
{
    const int ligne = lstComposants->currentRow();
    if (ligne < 0 || ligne >= static_cast<int>(chemins_.size()))
        return false;
    repComposant_ = chemins_[static_cast<size_t>(ligne)];
    return true;
}
