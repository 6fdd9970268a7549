#pragma once
// The parameters of the mail family of tasks (e-mail, mailing, bounces, notifications) as their
// tpl_lien blocks store them: what each editor holds, how it is read from a block, and the table
// of keys each one writes or removes on OK. Every value is 8-bit text, written without UTF-8 value.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TtplBlocQRB;
class TTableBDD;
class TListeTabStrings;

// One row of a write table: the key is written with its value when `Ecrit`, removed otherwise.
// A key new to the block goes after its last parameter; an existing one keeps its place.
struct TEcritureCle {
    std::string_view Cle;
    bool Ecrit;
    std::string_view Valeur = {};
};
// Applies the rows in order.
void AppliqueEcritures(TtplBlocQRB& bloc, std::initializer_list<TEcritureCle> table);
// "1" for true, "0" for false.
std::string_view TexteDrapeau(bool drapeau);

// Where an e-mail takes its attachments: files named by a formula below a work folder
// (location "1") or the records of a linked table (location "2").
struct TPiecesJointesMail {
    std::string PiecesJointes, RepertoireBasePiecesJointes, CleRecherchePiecesJointes, ChampRecherchePiecesJointes,
        LocalisationPiecesJointes, TablePiecesJointes, ChampContenuFichierEncapsule, ChampNomFichierEncapsule;

    // The location test of the e-mail editor: exactly "2".
    bool DansTable() const { return LocalisationPiecesJointes == "2"; }
    // The location the attachments dialog opens on: the table for any text but "" and "1".
    bool OuvreSurTable() const { return !LocalisationPiecesJointes.empty() && LocalisationPiecesJointes != "1"; }
};

// The lists of the attachments dialog for one table (upper-case full names, sorted byte-wise).
struct TChampsPiecesJointes {
    std::vector<std::string> Contenu;    // type "L"
    std::vector<std::string> NomFichier; // type "A", name ending in "_FICHIER_NOM"
    std::vector<std::string> Recherche;  // type "A", name holding ".ID_" or ".PID_"
};
TChampsPiecesJointes ChampsPiecesJointes(const TTableBDD* table);
// The identifiers of the zone rows that hold ".ID_" or ".PID_" (case-sensitive), in row order.
std::vector<std::string> ZonesCleRecherche(const TListeTabStrings& zones);
// The identifiers of the zone rows whose type label is exactly `libelle`, in row order; every
// row for an empty label.
std::vector<std::string> ZonesDuType(const TListeTabStrings& zones, std::string_view libelle);

// The e-mail task (kind word "Email").
struct TParamEmail {
    enum TType { MailLocal = 0, Smtp = 1, Outlook = 2 };
    int Type = MailLocal;
    std::string Destinataire, Sujet, Corps, Signature, DestinataireCC, DestinataireBCC;
    TPiecesJointesMail PJ;
    bool SmtpSiVantorDriveAbsent = false;
    std::string ZoneEnvoiDirectEmailOutlook, ZoneAccuseReception;   // "" when no zone is chosen

    void Lit(const TtplBlocQRB& bloc);
    // Every key of the kind but NomCle and Type, written or removed in the stored order.
    void Ecrit(TtplBlocQRB& bloc) const;
};

// Where a mailing's unsubscribe pages lie (complements of the application's base URL when
// their flag is set, complete URLs otherwise).
struct TParamDesabonnement {
    std::string UrlDesabonnement;
    bool UrlBaseVantorToolDesabonnement = false;
    std::string UrlConfirmationDesabonnement;
    bool UrlBaseVantorToolConfirmationDesabonnement = false;
};

// The mailing task (kind word "Emailing").
struct TParamEmailing {
    bool MessageDansMemo = false;   // "Zone mémo dans la fiche"; otherwise an external HTML file
    std::string FichierMessageHTML, Corps, FichierDonnees, Sujet, RepertoireBasePiecesJointes, PiecesJointes;
    std::string DureeAttente = "0", NbMailsLot = "0", DelaiEntre2Lots = "0", UrlGestionnaireTracking;
    bool ActivationTracking = false;
    TParamDesabonnement Desabonnement;
    std::string IdZoneCleUnique;
    bool EmailTestOk = false;
    std::string IdZoneEmailTest;
    bool EmailUrlRetour = false;
    std::string IdZoneEmailRetour;

    // The held values, the edits' texts and the boxes; the location follows Corps.
    void Lit(const TtplBlocQRB& bloc);
    // Every key of the kind but NomCle and Type, in the stored order; `apresTracking` runs right
    // after ActivationTracking is written (the reminder about the data file's columns).
    void Ecrit(TtplBlocQRB& bloc, const std::function<void()>& apresTracking = {}) const;
};

// The notifications task (kind word "Notifications"). The title and messages are held apart for
// each type; only the chosen type's are read and written.
struct TParamNotifications {
    struct TCanal {
        std::string Titre, Message, MessageSms;
    };
    inline static const std::string EmetteurDefaut = "<CODE_UTILISATEUR>";

    bool Externe = false;
    std::string Emetteur = EmetteurDefaut, DateHeure;
    // Internal type.
    std::string CodesDestinataires;
    bool EcranInterne = true, EmailInterne = false, SmsInterne = false;
    TCanal Interne;
    // External type.
    std::string AdressesEmail, TelSms;
    bool EmailExterne = false, SmsExterne = false;
    TCanal Tiers;

    // The stored values of the stored type; an empty sender becomes the default.
    void Lit(const TtplBlocQRB& bloc);
    // Every key of the kind but NomCle and Type; `nomQRB` is the current QRB's relative name.
    void Ecrit(TtplBlocQRB& bloc, std::string_view nomQRB) const;
    // The chosen type has a channel ticked.
    bool CanalChoisi() const;
};
