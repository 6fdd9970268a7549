/*
 * Lists the models of a folder by file name without extension and returns the full path of the one
 * chosen. The constructor keeps the paths in Modeles, and ValideOk goes back from the row's text
 * to a path.
 */
#include "plugins/qt/FenChoixModelePhp.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/AnalyseFichier.h"
#include "platform/Fichiers.h"
#include "platform/qt/QtPlatform.h"
#include "plugins/FichiersPlugins.h"
#include "plugins/Textes.h"

namespace tpl = textes::plugins;

TFenChoixModelePhp::TFenChoixModelePhp(QWidget* proprietaire, std::string* modeleRetour, std::string repModeles)
    : plat::TDialogueBase(proprietaire), modeleRetour_(modeleRetour)
{
    setObjectName(QStringLiteral("TFenChoixModelePhp"));
    setWindowTitle(plat::VersQString(tpl::TitreChoixModele));
    if (repModeles.empty())
        repModeles = RepertoireModelesPlugins(plat::RepertoireProgramme());
    Modeles = ListeModelesPlugins(repModeles);
    lstChoixTraitements = new QListWidget;
    lstChoixTraitements->setObjectName(QStringLiteral("lstChoixTraitements"));
    // Sorted rows need not follow the order of Modeles, so a row number cannot serve as an index
    // into it.
    lstChoixTraitements->setSortingEnabled(true);
    for (const std::string& m : Modeles)
        lstChoixTraitements->addItem(plat::VersQString(TAnalyseFichier(m).NomSansExtension));
    // The first row is made current so that OK has a model to return at once.
    if (lstChoixTraitements->count() > 0)
        lstChoixTraitements->setCurrentRow(0);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lstChoixTraitements);
    btnOK = plat::AjouteBoutonsOkAnnuler(this, l, "btnOK", "OK", &btnAnnuler);
    connect(lstChoixTraitements, &QListWidget::itemDoubleClicked, this, &TFenChoixModelePhp::accept);
}

bool TFenChoixModelePhp::ValideOk()
{
    const QListWidgetItem* item = lstChoixTraitements->currentItem();
    // With no model listed, OK is accepted and the caller's string is left as it was.
    if (!item || !modeleRetour_)
        return true;
    const std::string nom = plat::DepuisQString(item->text());
    for (const std::string& m : Modeles)
        if (TAnalyseFichier(m).NomSansExtension == nom) {
            *modeleRetour_ = m;
            break;
        }
    return true;
}
