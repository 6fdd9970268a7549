/*
 * Converts an e-mail settings record to and from one line of the dossier's configuration file.
 * Loading runs from Charge to ChargeFichier, which passes the text after the "=" of each matching
 * line to LitValeur; that splits it on ";" and finds the field through the Items table. Saving
 * runs from Sauve to SauveFichier, which writes the string DonneValeur builds by hand, in a fixed
 * order and without the table. ChampInvalide walks the table to report a text that storing would
 * alter, so it has to be asked before saving.
 */
#include "dossier/ParamEMail.h"

#include "base/Explode.h"
#include "dossier/DossierOuvert.h"
#include "dossier/Textes.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"

#include <optional>
#include <vector>

// The class neither sets nor clears this pointer, so whoever destroys the record must reset it
// too.
TParamEMail* ParamEMail = nullptr;

namespace {

using namespace plat::litteraux;

// One item of the value: its key, the field it sets, and the caption used in messages.
struct TItemEMail {
    const char* Cle;
    // Exactly one of Texte and Drapeau is set in a row. LitValeur tests Texte and otherwise uses
    // Drapeau without a test, so a row with both null must not be added.
    std::string TParamEMail::*Texte;
    bool TParamEMail::*Drapeau;
    std::string_view Libelle; // 8-bit; empty for the flags
};

// A new setting needs a row here to be read and checked, and its own statement in DonneValeur to
// be written. The order of the rows decides which bad text ChampInvalide reports first.
const TItemEMail Items[] = {
    {"Host", &TParamEMail::Host, nullptr, "Serveur SMTP"_ansi},
    {"Port", &TParamEMail::Port, nullptr, "Port SMTP"_ansi},
    {"Securite", &TParamEMail::Securite, nullptr, "Sécurité SMTP"_ansi},
    {"Authentification", nullptr, &TParamEMail::Authentification, {}},
    {"DesactiverControleCertificat", nullptr, &TParamEMail::DesactiverControleCertificat, {}},
    {"DebugEmail", nullptr, &TParamEMail::DebugEmail, {}},
    {"AdresseImapSent", &TParamEMail::AdresseImapSent, nullptr, "Adresse IMAP des messages envoyés"_ansi},
    {"UserNameUndelivered", &TParamEMail::UserNameUndelivered, nullptr,
     "Nom d'utilisateur (e-mails non délivrés)"_ansi},
    {"PasswordUndelivered", &TParamEMail::PasswordUndelivered, nullptr, "Mot de passe (e-mails non délivrés)"_ansi},
    {"AdresseImapUndelivered", &TParamEMail::AdresseImapUndelivered, nullptr,
     "Adresse IMAP (e-mails non délivrés)"_ansi},
    {"EmailUndelivered", &TParamEMail::EmailUndelivered, nullptr, "Adresse e-mail (e-mails non délivrés)"_ansi},
    {"UserNameSendEmailing", &TParamEMail::UserNameSendEmailing, nullptr, "Nom d'utilisateur (e-mailings)"_ansi},
    {"PasswordSendEmailing", &TParamEMail::PasswordSendEmailing, nullptr, "Mot de passe (e-mailings)"_ansi},
    {"EmailSendEmailing", &TParamEMail::EmailSendEmailing, nullptr,
     "Adresse e-mail de l'expéditeur (e-mailings)"_ansi},
    {"EmailRepondreASendEmailing", &TParamEMail::EmailRepondreASendEmailing, nullptr,
     "Adresse de réponse (e-mailings)"_ansi},
    {"NomEnClairSendEmailing", &TParamEMail::NomEnClairSendEmailing, nullptr,
     "Nom de l'expéditeur (e-mailings)"_ansi},
    {"Smtp-Emailing-Specifique", nullptr, &TParamEMail::SmtpEmailingSpecifique, {}},
    {"Host-Emailing", &TParamEMail::HostEmailing, nullptr, "Serveur SMTP (e-mailings)"_ansi},
    {"Port-Emailing", &TParamEMail::PortEmailing, nullptr, "Port SMTP (e-mailings)"_ansi},
    {"Securite-Emailing", &TParamEMail::SecuriteEmailing, nullptr, "Sécurité SMTP (e-mailings)"_ansi},
    {"Authentification-Emailing", nullptr, &TParamEMail::AuthentificationEmailing, {}},
    {"DesactiverControleCertificat-Emailing", nullptr, &TParamEMail::DesactiverControleCertificatEmailing,
     {}},
    {"DebugEmailing", nullptr, &TParamEMail::DebugEmailing, {}},
    {"UserNameSendNotification", &TParamEMail::UserNameSendNotification, nullptr,
     "Nom d'utilisateur (notifications)"_ansi},
    {"PasswordSendNotification", &TParamEMail::PasswordSendNotification, nullptr,
     "Mot de passe (notifications)"_ansi},
    {"EmailSendNotification", &TParamEMail::EmailSendNotification, nullptr,
     "Adresse e-mail de l'expéditeur (notifications)"_ansi},
    {"NomEnClairSendNotification", &TParamEMail::NomEnClairSendNotification, nullptr,
     "Nom de l'expéditeur (notifications)"_ansi},
};

// A character that would end an item (";") or the line of the file.
bool CaractereInterdit(char c)
{
    // "=" is allowed inside a text because LitValeur splits an item at its first "=" only.
    return c == ';' || c == '\r' || c == '\n';
}

// The text as it can be stored: without the characters that would split the value.
std::string TexteStockable(const std::string& texte)
{
    // The characters are dropped, not escaped, because LitValeur knows no escape: "ab;cd" is
    // stored as "abcd".
    std::string r;
    r.reserve(texte.size());
    for (char c : texte)
        if (!CaractereInterdit(c))
            r += c;
    return r;
}

const char* Drapeau(bool b)
{
    // The "0" has to be written for flags such as Authentification, which is true by default:
    // without its key it would come back as true.
    return b ? "1" : "0";
}

} // namespace

TParamEMail::TParamEMail() = default;
TParamEMail::~TParamEMail() = default;

void TParamEMail::Charge() { ChargeFichier(CheminConfigDossier()); }

void TParamEMail::ChargeFichier(const std::string& cheminConfig)
{
    // On an early return the fields keep the values they had before the call.
    if (cheminConfig.empty() || !plat::Existe(cheminConfig) || plat::EstDossier(cheminConfig))
        return;
    std::string contenu;
    // The lines are views, so contenu has to stay alive until the loop is over.
    std::vector<std::string_view> lignes;
    if (!LitLignesFichier(cheminConfig, contenu, lignes))
        return;
    for (std::string_view ligne : lignes) {
        // Several matching lines add up: a later one replaces only the items it names. On a line
        // shorter than five characters, substr gives what there is and the test fails.
        if (ligne.substr(0, 5) != "EMail")
            continue;
        // Split at the first "=" only, since the value has its own: "EMail=Host=mail;Port=25" must
        // leave "Host=mail;Port=25".
        TExplodeToArray cleValeur(ligne, "=", nullptr, 1);
        LitValeur(cleValeur.DonneElement(1));
    }
}

// Merges into the record instead of resetting it: with Port at "25", reading "Host=mail" leaves
// Port at "25".
void TParamEMail::LitValeur(std::string_view valeur)
{
    TExplodeToArray items(valeur, ";");
    for (int i = 0; i < items.DonneNombre(); ++i) {
        TExplodeToArray item(*items.DonnePtrElement(i), "=", nullptr, 1);
        // An empty piece, as between two ";" in a row, is dropped by this test or by the one on
        // the key.
        if (item.DonneNombre() == 0)
            continue;
        const std::string cle = item.DonneElement(0);
        if (cle.empty())
            continue;
        // Keys are compared whole and with case, so "Port" does not catch "Port-Emailing".
        for (const TItemEMail& d : Items) {
            if (cle != d.Cle)
                continue;
            if (d.Texte)
                this->*d.Texte = item.DonneElement(1);
            else
                this->*d.Drapeau = item.DonneElement(1) == "1";
            break;
        }
    }
}

std::string TParamEMail::DonneValeur() const
{
    auto t = [](const std::string& s) { return TexteStockable(s); };
    std::string v;
    // Tested after cleaning, so a Host made only of forbidden characters counts as empty. The
    // whole group is then left out, and a fresh record reading the value back has Authentification
    // at true, whatever it was here.
    const std::string host = t(Host);
    if (!host.empty()) {
        v += "Host=" + host + ";Port=" + t(Port) + ";Securite=" + t(Securite);
        v += std::string(";Authentification=") + Drapeau(Authentification);
        v += std::string(";DesactiverControleCertificat=") + Drapeau(DesactiverControleCertificat);
        // Left out when false, which a fresh record reads back as false.
        if (DebugEmail)
            v += ";DebugEmail=1";
        // Closes the Host group, so that the next item does not run into its last value.
        v += ";";
    }
    v += "AdresseImapSent=" + t(AdresseImapSent) + ";";
    v += "UserNameUndelivered=" + t(UserNameUndelivered) + ";";
    v += "PasswordUndelivered=" + t(PasswordUndelivered) + ";";
    v += "AdresseImapUndelivered=" + t(AdresseImapUndelivered) + ";";
    v += "EmailUndelivered=" + t(EmailUndelivered) + ";";
    v += "UserNameSendEmailing=" + t(UserNameSendEmailing) + ";";
    v += "PasswordSendEmailing=" + t(PasswordSendEmailing) + ";";
    v += "EmailSendEmailing=" + t(EmailSendEmailing) + ";";
    v += "EmailRepondreASendEmailing=" + t(EmailRepondreASendEmailing) + ";";
    v += "NomEnClairSendEmailing=" + t(NomEnClairSendEmailing) + ";";
    v += "UserNameSendNotification=" + t(UserNameSendNotification) + ";";
    v += "PasswordSendNotification=" + t(PasswordSendNotification) + ";";
    v += "EmailSendNotification=" + t(EmailSendNotification) + ";";
    v += "NomEnClairSendNotification=" + t(NomEnClairSendNotification) + ";";
    // From here on the ";" comes before each item instead of after it, so the value ends without a
    // separator.
    v += std::string("Smtp-Emailing-Specifique=") + Drapeau(SmtpEmailingSpecifique);
    v += ";Host-Emailing=" + t(HostEmailing);
    v += ";Port-Emailing=" + t(PortEmailing);
    v += ";Securite-Emailing=" + t(SecuriteEmailing);
    v += std::string(";Authentification-Emailing=") + Drapeau(AuthentificationEmailing);
    v += std::string(";DesactiverControleCertificat-Emailing=") + Drapeau(DesactiverControleCertificatEmailing);
    if (DebugEmailing)
        v += ";DebugEmailing=1";
    return v;
}

std::string TParamEMail::VerifieTexte(std::string_view texte, std::string_view libelle)
{
    // The first forbidden character decides the message: a line break followed by ";" gives the
    // line-break message.
    for (char c : texte) {
        if (c == ';')
            return plat::Complete(textes::dossier::PointVirguleInterdit, {libelle});
        if (c == '\r' || c == '\n')
            return plat::Complete(textes::dossier::RetourLigneInterdit, {libelle});
    }
    return std::string();
}

std::string TParamEMail::ChampInvalide() const
{
    for (const TItemEMail& d : Items) {
        // Flags are stored as "0" or "1" and cannot break the value; their rows have no caption
        // either.
        if (!d.Texte)
            continue;
        std::string message = VerifieTexte(this->*d.Texte, d.Libelle);
        if (!message.empty())
            return message;
    }
    return std::string();
}

void TParamEMail::Sauve() const { SauveFichier(CheminConfigDossier()); }

bool TParamEMail::SauveFichier(const std::string& cheminConfig) const
{
    if (cheminConfig.empty())
        return false;
    return plat::EcritCleIni(cheminConfig, "GENERAL", "EMail", DonneValeur());
}
