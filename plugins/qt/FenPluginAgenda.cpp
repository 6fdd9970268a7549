/*
 * Edits one plug-in path that the caller owns. The constructor turns the stored relative path into
 * a full one for the field, and ValideOk turns the field's text back into the stored form. The
 * three buttons act on that same field, not on the caller's string, which is written at OK alone.
 */
#include "plugins/qt/FenPluginAgenda.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/qt/QtPlatform.h"
#include "plugins/FichiersPlugins.h"
#include "plugins/Textes.h"
#include "plugins/qt/ActionsPlugin.h"

namespace tpl = textes::plugins;

namespace {


} // namespace

TFenPluginAgenda::TFenPluginAgenda(QWidget* proprietaire, std::string* valeurPlugin, const std::string& table,
                                   std::string repDossier)
    : plat::TDialogueBase(proprietaire), valeurPlugin_(valeurPlugin), repDossier_(std::move(repDossier))
{
    setObjectName(QStringLiteral("TFenPluginAgenda"));
    setWindowTitle(plat::VersQString(tpl::TitrePHPExterne));
    // Settled before the field is filled: the same plug-in folder is put in front of the path here
    // and taken off again at OK.
    if (repDossier_.empty() && DossierOuvert)
        repDossier_ = DossierOuvert->DonneRepDossier();
    // Without a database manager or a table of that name, ChampsTable just stays empty.
    if (GestionnaireBDD)
        if (const TTableBDD* t = GestionnaireBDD->ChercheTable(table))
            for (const auto& c : t->Champs)
                if (c)
                    ChampsTable.push_back(c->DonneNomMajuscules());
    edtFichierPHP = new QLineEdit;
    edtFichierPHP->setObjectName(QStringLiteral("edtFichierPHP"));
    if (valeurPlugin_ && !valeurPlugin_->empty()) {
        std::string relatif = *valeurPlugin_;
        // Works on a copy, so the caller's string keeps its "/": a stored "agenda/maj.php" is
        // shown as the plug-in folder followed by "agenda\maj.php".
        std::replace(relatif.begin(), relatif.end(), '/', '\\');
        edtFichierPHP->setText(plat::VersQString(RepertoirePlugins(repDossier_) + relatif));
    }
    btnNouveauPHP = BoutonPlugin("btnNouveauPHP", "+", tpl::NouveauPHP);
    btnAccesSources = BoutonPlugin("btnAccesSources", "...", tpl::AccesEditeur);
    btnSelectionPHP = BoutonPlugin("btnSelectionPHP", "?", tpl::SelectionPHP);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(plat::VersQString(tpl::EntetePHPExterne)));
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(plat::VersQString(tpl::FichierPHP)));
    ligne->addWidget(edtFichierPHP, 1);
    for (QPushButton* b : {btnNouveauPHP, btnAccesSources, btnSelectionPHP})
        ligne->addWidget(b);
    l->addLayout(ligne);
    l->addWidget(new QLabel(plat::VersQString(tpl::PiedPHPExterne)));
    btnOK = plat::AjouteBoutonsOkAnnuler(this, l, "btnOK", "OK", &btnAnnuler);
    // Built anew at each click from the current members. The lambda copies only the `this`
    // pointer, and the connections below have the dialog as context, so they end with it.
    const auto actions = [this] {
        TActionsPlugin a;
        a.Proprietaire = this;
        a.Champ = edtFichierPHP;
        a.RepDossier = repDossier_;
        a.DepuisChamp = true;
        a.Zones = [this] { return ChampsTable; };
        return a;
    };
    connect(btnNouveauPHP, &QPushButton::clicked, this, [actions] { actions().Nouveau(); });
    connect(btnSelectionPHP, &QPushButton::clicked, this, [actions] { actions().Selection(); });
    connect(btnAccesSources, &QPushButton::clicked, this, [actions] { actions().Ouvre(); });
}

bool TFenPluginAgenda::ValideOk()
{
    // Without a string to fill, OK is accepted and nothing is handed back.
    if (!valeurPlugin_)
        return true;
    // The reverse of the opening: the folder is taken off first, while the separators are still
    // those typed, then "\" becomes "/" for storage.
    std::string v = CheminRelatifPlugin(plat::DepuisQString(edtFichierPHP->text()), RepertoirePlugins(repDossier_));
    std::replace(v.begin(), v.end(), '\\', '/');
    *valeurPlugin_ = v;
    return true;
}
