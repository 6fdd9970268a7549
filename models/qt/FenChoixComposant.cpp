#include "models/qt/FenChoixComposant.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Fichiers.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TitreEntier.h"

namespace {

// The full paths of the component folders, sorted byte-wise: a private component comes before
// a delivered one of the same name.
std::vector<std::string> ListeComposants()
{
    std::vector<std::string> composants;
    const std::string programme = plat::RepertoireProgramme();
    for (const char* sousDossier : {"\\Modeles\\Systeme\\Composants", "\\Modeles\\Prive\\Composants"}) {
        const std::string dossier = programme + sousDossier;
        for (const plat::EntreeRepertoire& e : plat::ListeRepertoire(dossier + "\\*"))
            if (e.dossier && e.nom != "." && e.nom != "..")
                composants.push_back(dossier + "\\" + e.nom);
    }
    std::sort(composants.begin(), composants.end());
    return composants;
}

std::string NomComposant(const std::string& chemin)
{
    const size_t separateur = chemin.find_last_of("\\/");
    return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

} // namespace

TFenChoixComposant::TFenChoixComposant(QWidget* proprietaire, std::string& repComposant)
    : TDialogueBase(proprietaire), repComposant_(repComposant)
{
    setWindowTitle(QString::fromUtf8("Choix du composant à intégrer"));
    plat::GardeTitreEntier(this);
    lstComposants = new QListWidget(this);
    lstComposants->setObjectName("lstComposants");
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TFenChoixComposant::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixComposant::reject);
    connect(lstComposants, &QListWidget::itemDoubleClicked, this, &TFenChoixComposant::accept);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lstComposants);
    disposition->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    chemins_ = ListeComposants();
    for (const std::string& chemin : chemins_)
        lstComposants->addItem(plat::VersQString(NomComposant(chemin)));
    lstComposants->sortItems();
    lstComposants->setCurrentRow(0);
}

bool TFenChoixComposant::ValideOk()
{
    // The first path of that name: the private component when there are two. A folder name
    // with a dot is matched whole. Without a component OK still closes, the caller's text as
    // it was.
    const QListWidgetItem* choisi = lstComposants->currentItem();
    if (!choisi)
        return true;
    const std::string nom = plat::DepuisQString(choisi->text());
    for (const std::string& chemin : chemins_)
        if (NomComposant(chemin) == nom) {
            repComposant_ = chemin;
            break;
        }
    return true;
}
