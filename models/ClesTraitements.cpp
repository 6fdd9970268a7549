/*
 * Collects the step keys already used in the open dossier and numbers a key until it is free. Keys
 * are compared in upper case on both sides, while CleLibre returns its candidate in the case it
 * was given.
 */
#include "models/ClesTraitements.h"

#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "models/MoteurScript.h"
#include "platform/CodePage.h"
#include "qrb/StructQRB.h"

TClesTraitements ClesTraitementsDossier(const std::string& exclu)
{
    TClesTraitements cles;
    TStructRepertoire scan;
    TListeStrings fichiers;
    if (!scan.Parcourt(RepConfigDossier(), "", "*.qrb", &fichiers))
        return cles;
    const std::string relatifExclu = FormeRelative(exclu);
    for (int i = 0; i < fichiers.DonneNombre(); ++i) {
        const std::string* f = fichiers.DonneChaine(i);
        const std::string relatif = f ? FormeRelative(*f) : std::string();
        TStructureQRB document;
        if (!f || plat::EgalSansCasse(relatif, relatifExclu) || !document.ChargeFichier(*f))
            continue;
        // A step without a configuration or with an empty key is passed over. emplace does not
        // replace an entry, so the first file scanned keeps a key that several share.
        for (const TtplBlocQRB* traitement : document.ListeBlocs("tpl_traitement"))
            if (const TtplBlocQRB* config = traitement->ChercheBloc("tpl_config", true))
                if (const std::string cle = config->LitParametre("NomCle"); !cle.empty())
                    cles.emplace(plat::MajusculesAnsi(cle), relatif);
    }
    return cles;
}

std::string CleLibre(std::string_view cle, const TClesTraitements& prises)
{
    // Starts at 2 without trying the bare key: if "FICHE_2" is taken, "fiche" becomes "fiche_3".
    for (int n = 2;; ++n) {
        std::string candidate = std::string(cle) + "_" + std::to_string(n);
        if (!prises.count(plat::MajusculesAnsi(candidate)))
            return candidate;
    }
}
