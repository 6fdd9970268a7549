#pragma once
// Telephony settings of a dossier, [CTI] of its system\config.conf: the service's address and
// kind, the certificate check, the incoming-call rules and the quick-entry form.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One incoming-call rule: a table, the QRB file opened for a match (relative to system\config,
// "/" between folders) and the table's telephone fields ("TABLE.FIELD" joined by ",").
class TStructureCTI {
public:
    TStructureCTI() = default;
    TStructureCTI(const TStructureCTI&) = default;
    TStructureCTI& operator=(const TStructureCTI&) = default;
    ~TStructureCTI() = default;

    std::string Table;
    std::string FichierQRB;
    std::string ChampsTelephone;
};

using TListeStructuresCTI = std::vector<std::unique_ptr<TStructureCTI>>;

struct TParamCTI {
    std::string Url;
    std::string Application;            // as stored ("KEYYO", "COCKTEL", or anything read)
    bool DesactiverCertificatSSL = false;
    TListeStructuresCTI Regles;
    std::vector<std::string> ZonesSaisie; // quick-entry fields, one stored line each
    std::string NomTache;                 // record-saving task of the quick entry
};

// A rule from its stored value: table;QRB file;telephone fields (missing parts empty, further
// parts passed over).
TStructureCTI LitRegleCTI(std::string_view valeur);
std::string EcritRegleCTI(const TStructureCTI& regle);

// Reads [CTI]; a missing file or section gives empty settings. Numbered keys stop at the first
// missing or empty value; quick-entry lines are read whole, whatever their length.
TParamCTI LitParamCTI(const std::string& cheminConfig);
// Writes Url and Application, DesactiverCertificatSSL=1 or deletes it, the rules under
// "Parametre%d" (1 to 100 deleted first) and the fields under "ZoneSaisie%d" (every one deleted
// first, so no stale line comes back), and NomTache when not empty (never deleted). False when the file cannot be written (it then stays whole).
bool EcritParamCTI(const std::string& cheminConfig, const TParamCTI& param);
