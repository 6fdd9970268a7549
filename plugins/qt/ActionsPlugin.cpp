/*
 * Creates, picks or opens the PHP file whose path stands in a dialog's text field. Nouveau gets a
 * model, then a target path from the wizard, has the plug-in made from both and puts the resulting
 * path in the field; Selection goes straight to the wizard. Both then call Ouvre, which reads the
 * path back from the field, so the field is the state the three share.
 */
#include "plugins/qt/ActionsPlugin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/AnalyseFichier.h"
#include "models/qt/FenAssistantCreationFichierQRB.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "plugins/FichiersPlugins.h"
#include "plugins/Textes.h"
#include "plugins/qt/FenChoixModelePhp.h"
#include "plugins/qt/FenEditeurSourcePHP.h"

namespace tpl = textes::plugins;

namespace {

// The file wizard on the plug-in folder: PHP files, no extension added, no question; the
// folder, "\" and the normalised name typed, or nothing.
bool AssistantFichier(QWidget* proprietaire, const std::string& repPlugins, std::string& chemin, bool nouveau,
                      const std::string& nomPropose)
{
    std::string base = repPlugins;
    // The size test keeps a lone "\" whole; "C:\Plugins\" becomes "C:\Plugins".
    if (base.size() > 1 && base.back() == '\\')
        base.pop_back();
    plat::CreeDossier(base);
    TFenAssistantCreationFichierQRB w(proprietaire, base, "*.php", chemin, nouveau);
    w.setWindowTitle(plat::VersQString(tpl::FichiersPHP));
    w.ModeAutresFichiers(tpl::NomFichierPHP, nouveau ? &nomPropose : nullptr);
    return w.exec() == plat::TDialogueBase::ResultatOk;
}

} // namespace

void TActionsPlugin::Nouveau() const
{
    std::string modele;
    if (!ModeleImpose.empty()) {
        modele = RepertoireModelesPlugins(plat::RepertoireProgramme()) + ModeleImpose;
    } else {
        TFenChoixModelePhp choix(Proprietaire, &modele);
        if (choix.exec() != plat::TDialogueBase::ResultatOk)
            return;
    }
    std::string chemin = DepuisChamp ? plat::DepuisQString(Champ->text()) : std::string();
    if (!AssistantFichier(Proprietaire, RepertoirePlugins(RepDossier), chemin, true, NomPropose))
        return;
    // A plug-in of that name already: its files are replaced only when the user agrees.
    const TAnalyseFichier cible(chemin);
    // The test is made on the .php name whatever extension the wizard returned: "essai.txt" is
    // checked as "essai.php".
    const std::string existant = cible.Repertoire + cible.NomSansExtension + ".php";
    if (plat::Existe(existant) &&
        !plat::Messages().Question(tpl::TitreRemplacement, plat::Complete(tpl::PluginExistant, {plat::CheminAffichage(existant)})))
        return;
    const std::string php = CreePluginDepuisModele(modele, chemin);
    // An empty path means that nothing was created, so the field keeps its former value.
    if (php.empty())
        return;
    Champ->setText(plat::VersQString(php));
    // Ouvre reads the field, so the text must be set first.
    Ouvre();
}

void TActionsPlugin::Selection() const
{
    std::string chemin = plat::DepuisQString(Champ->text());
    if (!AssistantFichier(Proprietaire, RepertoirePlugins(RepDossier), chemin, false, {}))
        return;
    Champ->setText(plat::VersQString(chemin));
    Ouvre();
}

void TActionsPlugin::Ouvre() const
{
    const std::string chemin = plat::DepuisQString(Champ->text());
    // An empty field, a missing file and a folder all get the same message, and no editor opens.
    if (chemin.empty() || !plat::Existe(chemin) || plat::EstDossier(chemin)) {
        plat::Messages().Information("", tpl::FichierInexistant);
        return;
    }
    // An unset Zones must not be called, as std::function would throw; the editor then gets an
    // empty list.
    TFenEditeurSourcePHP editeur(Proprietaire, chemin, Zones ? Zones() : std::vector<std::string>(), Objets);
    editeur.exec();
}

QPushButton* BoutonPlugin(const char* nom, std::string_view texte, std::string_view bulle)
{
    auto* b = new QPushButton(plat::VersQString(texte));
    b->setObjectName(QString::fromLatin1(nom));
    b->setToolTip(plat::VersQString(bulle));
    return b;
}
