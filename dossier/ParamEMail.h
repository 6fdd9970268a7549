#pragma once
// E-mail settings of the open dossier: the one key "EMail" of [GENERAL] in
// system\config.conf, a list of "key=value" items separated by ";".
#include <string>
#include <string_view>

class TParamEMail {
public:
    TParamEMail();
    ~TParamEMail();
    TParamEMail(const TParamEMail&) = default;
    TParamEMail& operator=(const TParamEMail&) = default;
    bool operator==(const TParamEMail&) const = default;

    // Reads every line of the open dossier's config.conf that begins with "EMail", whatever
    // its section, in file order (once, on the fresh record). A missing file keeps the defaults.
    void Charge();
    void ChargeFichier(const std::string& cheminConfig);
    // Writes the value of DonneValeur() as "EMail" of [GENERAL]; the result is ignored.
    void Sauve() const;
    bool SauveFichier(const std::string& cheminConfig) const;

    // The items of one "EMail" value (the text after the key's "="): a known key sets its
    // field, a flag is true exactly for "1"; anything else is ignored.
    void LitValeur(std::string_view valeur);
    // The stored value: Host group only when Host is set, then the accounts, then the
    // e-mailing server; the debug flags only when set. A ";" inside a text is never written
    // (see ChampInvalide); it is left out of the stored text.
    std::string DonneValeur() const;

    // Empty when every text can be stored; otherwise the French message naming the first
    // setting whose text holds ";", which the settings dialog shows before refusing OK.
    std::string ChampInvalide() const;
    // The same check on one text of the dialog: empty, or the message for that caption.
    static std::string VerifieTexte(std::string_view texte, std::string_view libelle);

    std::string Host;
    std::string Port;
    std::string Securite;               // "ssl", "tls" or empty
    bool Authentification = true;
    bool DesactiverControleCertificat = false;
    bool DebugEmail = false;
    std::string AdresseImapSent;        // {server:port}mailbox, "/ssl" after the port when secure
    std::string UserNameUndelivered;
    std::string PasswordUndelivered;    // stored (scrambled) form, kept unchanged
    std::string AdresseImapUndelivered;
    std::string EmailUndelivered;
    std::string UserNameSendEmailing;
    std::string PasswordSendEmailing;   // stored form
    std::string EmailSendEmailing;
    std::string EmailRepondreASendEmailing;
    std::string NomEnClairSendEmailing;
    bool SmtpEmailingSpecifique = false;
    std::string HostEmailing;
    std::string PortEmailing;
    std::string SecuriteEmailing;
    bool AuthentificationEmailing = true;
    bool DesactiverControleCertificatEmailing = false;
    bool DebugEmailing = false;
    std::string UserNameSendNotification;
    std::string PasswordSendNotification; // stored form
    std::string EmailSendNotification;
    std::string NomEnClairSendNotification;
};

// E-mail settings of the open dossier; set by the dossier manager.
extern TParamEMail* ParamEMail;
