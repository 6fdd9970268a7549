#pragma once
// The rules behind the transfer window's settings, without widgets: how a site is shown, the
// site lists, the tables offered and the system-file list with its marks (what each transfer
// type shows: publish/TypesTransfert.h). Nothing here is stored: each opening starts again from
// the dossier.
#include <string>
#include <string_view>
#include <vector>

#include "publish/TypesTransfert.h"

class TGestionnaireBDD;
class TParamSiteWeb;

namespace synchro {

// How a site is shown, and the remote root it gives.
struct TAffichageSite {
    std::string racineDistante;
    bool racineFtp = true;         // "Répertoire racine FTP :", else "Répertoire racine distant :"
    std::string repertoireRacine;  // the value shown beside it (a text saying none is set)
    bool operator==(const TAffichageSite&) const = default;
};
// A site reached as a folder shows its RepertoireDistant, unless it is the structure site,
// which always shows its RootFTP.
TAffichageSite AffichageSite(const TParamSiteWeb& site, bool structure);

// The named sites of the database model: the local one (the last one flagged), the others, and
// all of them with the local one's place among them (-1 without a local site).
struct TSitesSynchro {
    const TParamSiteWeb* local = nullptr;
    std::vector<std::string> distants;
    std::vector<std::string> tous;
    int indiceLocal = -1;
};
TSitesSynchro SitesSynchro(const TGestionnaireBDD& bdd);

// The tables offered for a full-table transfer: every table of the model but the two of the
// synchronisation itself, in ascending byte order.
std::vector<std::string> TablesTransferables(const TGestionnaireBDD& bdd);

// A row of the system-file list.
struct TFichierSysteme {
    bool marque = true;        // "X": the file is sent
    std::string chemin;        // relative to the dossier's system folder
    std::string modification;  // "YYYY-MM-DD   hh:mm:ss", local time
    bool operator==(const TFichierSysteme&) const = default;
};
// The files of the sub-folders of <dossier>\system, at any depth, every one marked, the most
// recently modified first. A missing folder gives an empty list.
std::vector<TFichierSysteme> ListeFichiersSysteme(const std::string& repertoireDossier);
// Marks the rows modified on `jour` ("YYYY-MM-DD") and only those.
void MarqueFichiersDuJour(std::vector<TFichierSysteme>& fichiers, std::string_view jour);
// True when no row has an empty mark (an empty list included).
bool TousFichiersSystemeSelectionnes(const std::vector<TFichierSysteme>& fichiers);
// The paths of the marked rows, in list order.
std::vector<std::string> FichiersSystemeMarques(const std::vector<TFichierSysteme>& fichiers);
// Today's local date as MarqueFichiersDuJour takes it (the installed clock).
std::string JourCourant();

} // namespace synchro
