/*
 * Three tabs edit one TParamEMail: the general server, the e-mailing accounts and the notification
 * account. The constructor builds the pages, connects the buttons, loads the record through
 * Affiche, then calls grpTypeServeurClick so that the enabled fields match the loaded server type.
 * On OK, ValideOk has Recopie fill a copy of the record and replaces the record only when each
 * check has passed. The helpers above the class convert between what the controls show and what
 * the record stores, for texts, encryption choices and framed passwords, and Affiche and Recopie
 * must use them in matching pairs.
 */
#include "dossier/qt/FenPtesEMail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>

#include "dossier/MotsPasseComptes.h"
#include "dossier/ParamEMail.h"
#include "dossier/TextesSites.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

namespace {

namespace tx = textes::email;

using plat::Q;

// Reads the real content of the field, also for a masked one: the password echo mode changes only
// what is drawn.
std::string Texte(const QLineEdit* e)
{
    return plat::DepuisQString(e->text());
}

void FixeTexte(QLineEdit* e, const std::string& s)
{
    e->setText(plat::VersQString(s));
}

// With `masque` the typed characters are hidden on screen, which is how the three password fields
// are made.
QLineEdit* Edit(QWidget* parent, bool masque = false)
{
    auto* e = new QLineEdit(parent);
    if (masque)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

// The order of the items matters: ChoisitChiffrement and Chiffrement both take index 0 as "Aucune"
// and the indexes above it as real choices. A new protocol goes after "Aucune", and its text in
// lower case becomes the stored value.
QComboBox* ListeChiffrement(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(false);
    c->addItems({Q(tx::Aucune), QStringLiteral("SSL"), QStringLiteral("TLS")});
    return c;
}

// "Aucune" for an empty text, else the item equal to it ignoring case (none when none matches).
void ChoisitChiffrement(QComboBox* c, const std::string& securite)
{
    // The stored form of "Aucune" is an empty text, never the word itself, so it is handled before
    // the comparison with the items.
    if (securite.empty()) {
        c->setCurrentIndex(0);
        return;
    }
    // Clearing the selection first is what makes an unmatched text end with nothing selected.
    // "tls" ends on index 2; a text equal to neither item stays at -1, which Chiffrement gives
    // back as an empty text.
    c->setCurrentIndex(-1);
    // Starts at 1 because "Aucune" is not a stored value. The items differ from one another, so at
    // most one can match and the loop needs no early exit.
    for (int i = 1; i < c->count(); ++i)
        if (plat::EgalSansCasse(plat::DepuisQString(c->itemText(i)), securite))
            c->setCurrentIndex(i);
}

// Empty for "Aucune" or no selection, else the item in lower case.
std::string Chiffrement(const QComboBox* c)
{
    // Covers both index 0 ("Aucune") and -1 (no selection), so neither can put a displayed word
    // into the record.
    if (c->currentIndex() <= 0)
        return std::string();
    // "SSL" is stored as "ssl"; the comparison ignoring case in ChoisitChiffrement finds the item
    // again at the next opening.
    return plat::MinusculesAnsi(plat::DepuisQString(c->currentText()));
}

// Unframed when stored; an empty stored text stays empty.
std::string MotPasseSiStocke(const std::string& stocke)
{
    // The empty test keeps "no password stored" apart from a framed text, and pairs with the one
    // in StockeSiSaisi.
    return stocke.empty() ? std::string() : DecadreMotPasseCompte(stocke);
}

// Reverse of MotPasseSiStocke: an empty entry is stored as an empty text rather than as the
// framing of nothing, so the next display finds no password to unframe.
std::string StockeSiSaisi(const std::string& clair)
{
    return clair.empty() ? std::string() : EncadreMotPasseCompte(clair);
}

// A word-wrapped label as high as the tallest of the texts it shows in turn: a change of text
// moves nothing below it.
class LibelleAlterne : public QLabel {
public:
    // `textes` must hold each text the label will show later; one left out is measured only while
    // it is displayed, and the layout could then move when it appears.
    LibelleAlterne(QStringList textes, QWidget* parent) : QLabel(parent), textes_(std::move(textes))
    {
        setWordWrap(true);
        // The measuring label has to wrap like the visible one, otherwise its heights would be
        // those of unwrapped text.
        gabarit_.setWordWrap(true);
    }
    // Layouts call this for a word-wrapped label to learn its height at a given width. The result
    // is the largest height over the current text and the listed ones: if at some width one text
    // needs two lines and the other three, the three-line height is returned whichever is shown.
    int heightForWidth(int largeur) const override
    {
        int hauteur = QLabel::heightForWidth(largeur);
        // The measuring label has no parent to inherit a font from, so the current font is copied
        // at each call; a font changed after construction is then taken into account.
        gabarit_.setFont(font());
        for (const QString& t : textes_) {
            gabarit_.setText(t);
            hauteur = std::max(hauteur, gabarit_.heightForWidth(largeur));
        }
        return hauteur;
    }
    QSize sizeHint() const override
    {
        QSize s = QLabel::sizeHint();
        // The width stays the one QLabel proposes; only the height is raised, to the tallest text
        // at that same width, so that the first layout already reserves the room.
        s.setHeight(std::max(s.height(), heightForWidth(s.width())));
        return s;
    }

private:

    QStringList textes_;
    // Mutable because the const method heightForWidth changes its font and text to measure. It has
    // no parent and is never shown, so it takes no place in the dialog.
    mutable QLabel gabarit_;   // measures the texts not shown
};

// Puts the label in column 0 and the field in column 1 of row `rang`. The caller numbers the rows,
// and must leave a gap where it adds a widget of its own, as ConstruitEmailing does for row 3. A
// grid installed on a group box also makes that box the parent of the field.
void Ligne(QGridLayout* g, int rang, QWidget* parent, std::string_view libelle, QWidget* champ)
{
    g->addWidget(new QLabel(Q(libelle), parent), rang, 0);
    g->addWidget(champ, rang, 1);
}

} // namespace

// A null `email` falls back on the global ParamEMail. That one may be null too, which is why
// email_ is tested before each use.
TFenPtesEMail::TFenPtesEMail(QWidget* proprietaire, TParamEMail* email)
    : TDialogueBase(proprietaire), email_(email ? email : ParamEMail)
{
    setWindowTitle(Q(tx::Titre));
    Pages = new QTabWidget(this);
    Pages->setObjectName("Pages");
    // The three calls create the controls, so they must come before the connections, Affiche and
    // grpTypeServeurClick, which use the pointers without a test.
    Pages->addTab(ConstruitServeurs(), Q(tx::PageServeurs));
    Pages->addTab(ConstruitEmailing(), Q(tx::PageEmailing));
    Pages->addTab(ConstruitNotification(), Q(tx::PageNotification));
    // These are the two texts grpTypeServeurClick switches between. A further text set there must
    // be listed here as well to keep the height constant.
    lblInfoServeur = new LibelleAlterne({Q(tx::InfoPersonnalise), Q(tx::InfoPhpIni)}, this);
    lblInfoServeur->setObjectName("lblInfoServeur");
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnAnnuler->setObjectName("btnAnnuler");
    // Makes Enter act as OK.
    btnOk->setDefault(true);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(lblInfoServeur);
    principal->addWidget(Pages);
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    connect(btnOk, &QPushButton::clicked, this, &TFenPtesEMail::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesEMail::reject);
    // `clicked` is emitted when the user acts, not when setChecked is called. Loading the record
    // therefore does not run this handler, and the constructor has to call it once itself.
    ConnecteModification(rbServeurPersonnalise, &QRadioButton::clicked, [this] { grpTypeServeurClick(); });
    ConnecteModification(rbServeurPhpIni, &QRadioButton::clicked, [this] { grpTypeServeurClick(); });

    {
        // The inner block ends the life of `chargement` as soon as the record is displayed, so the
        // loading state covers Affiche and nothing after it.
        plat::TChargementDialogue chargement(*this);
        if (email_)
            Affiche(*email_);
    }
    // Must follow the load, since it reads the radio buttons Affiche has set. Without a record
    // neither button is checked, and the dialog then shows the php.ini text with the server fields
    // disabled.
    grpTypeServeurClick();
    Pages->setCurrentIndex(0);
}

TFenPtesEMail::~TFenPtesEMail() = default;

// Builds the first page. Host, port, encryption, authentication and certificate check depend on
// the server type; the IMAP folder of sent messages does not, so grpTypeServeurClick leaves it
// enabled in both cases.
QWidget* TFenPtesEMail::ConstruitServeurs()
{
    General = new QWidget(this);
    General->setObjectName("General");
    QWidget* w = General;
    grpTypeServeur = new QGroupBox(Q(tx::TypeServeur), w);
    grpTypeServeur->setObjectName("grpTypeServeur");
    // Both radio buttons have the group box as parent, which is what makes them exclusive:
    // checking one unchecks the other without further code.
    rbServeurPersonnalise = new QRadioButton(Q(tx::ServeurPersonnalise), grpTypeServeur);
    rbServeurPersonnalise->setObjectName("rbServeurPersonnalise");
    rbServeurPhpIni = new QRadioButton(Q(tx::ServeurPhpIni), grpTypeServeur);
    rbServeurPhpIni->setObjectName("rbServeurPhpIni");
    auto* colonnes = new QHBoxLayout(grpTypeServeur);
    colonnes->addWidget(rbServeurPersonnalise);
    colonnes->addWidget(rbServeurPhpIni);
    edtHostSMTP = Edit(w);
    edtHostSMTP->setObjectName("edtHostSMTP");
    edtPortSMTP = Edit(w);
    edtPortSMTP->setObjectName("edtPortSMTP");
    // A placeholder is drawn only in an empty field and is not part of its text: a port left blank
    // is stored as an empty text, not as the example.
    edtPortSMTP->setPlaceholderText(Q(tx::ExemplePort));
    cboConnexionChiffree = ListeChiffrement(w);
    cboConnexionChiffree->setObjectName("cboConnexionChiffree");
    cacAuthentificationRequise = new QCheckBox(Q(tx::Authentification), w);
    cacAuthentificationRequise->setObjectName("cacAuthentificationRequise");
    cacDesactiverControleCertificat = new QCheckBox(Q(tx::DesactiverCertificat), w);
    cacDesactiverControleCertificat->setObjectName("cacDesactiverControleCertificat");
    cacDebugEmail = new QCheckBox(Q(tx::Debug), w);
    cacDebugEmail->setObjectName("cacDebugEmail");
    edtAdresseImapSent = Edit(w);
    edtAdresseImapSent->setObjectName("edtAdresseImapSent");

    auto* v = new QVBoxLayout(w);
    v->addWidget(grpTypeServeur);
    v->addWidget(new QLabel(Q(tx::ParametresSMTP), w));
    v->addWidget(new QLabel(Q(tx::LoginSMTP), w));
    // Created without a parent; v takes ownership at addLayout, which also attaches the labels and
    // fields to the page.
    auto* g = new QGridLayout;
    Ligne(g, 0, w, tx::AdresseSMTP, edtHostSMTP);
    Ligne(g, 1, w, tx::Port, edtPortSMTP);
    Ligne(g, 2, w, tx::ConnexionChiffree, cboConnexionChiffree);
    v->addLayout(g);
    v->addWidget(cacAuthentificationRequise);
    v->addWidget(cacDesactiverControleCertificat);
    v->addWidget(cacDebugEmail);
    auto* imap = new QGridLayout;
    Ligne(imap, 0, w, tx::ImapSent, edtAdresseImapSent);
    v->addLayout(imap);
    v->addWidget(new QLabel(Q(tx::SyntaxeImapSent), w));
    v->addWidget(new QLabel(Q(tx::ExemplesImapSent), w));
    // Takes up the spare height, so the rows stay together at the top when another page makes the
    // tabs taller.
    v->addStretch();
    return w;
}

// Builds the second page from three group boxes: the undelivered account, the sending account and
// a specific SMTP server. The fields are created with the page as parent and pass to their group
// box when Ligne adds them to its grid.
QWidget* TFenPtesEMail::ConstruitEmailing()
{
    Compte_emailing = new QWidget(this);
    Compte_emailing->setObjectName("Compte_emailing");
    QWidget* w = Compte_emailing;
    edtNomUtilisateurUndelivered = Edit(w);
    edtNomUtilisateurUndelivered->setObjectName("edtNomUtilisateurUndelivered");
    edtMotPasseUndelivered = Edit(w, true);
    edtMotPasseUndelivered->setObjectName("edtMotPasseUndelivered");
    edtHostImapUndelivered = Edit(w);
    edtHostImapUndelivered->setObjectName("edtHostImapUndelivered");
    edtAdresseEmailUndelivered = Edit(w);
    edtAdresseEmailUndelivered->setObjectName("edtAdresseEmailUndelivered");
    edtNomUtilisateurSendEmailing = Edit(w);
    edtNomUtilisateurSendEmailing->setObjectName("edtNomUtilisateurSendEmailing");
    edtMotPasseSendEmailing = Edit(w, true);
    edtMotPasseSendEmailing->setObjectName("edtMotPasseSendEmailing");
    edtAdresseEmailSendEmailing = Edit(w);
    edtAdresseEmailSendEmailing->setObjectName("edtAdresseEmailSendEmailing");
    edtEmailRepondreASendEmailing = Edit(w);
    edtEmailRepondreASendEmailing->setObjectName("edtEmailRepondreASendEmailing");
    edtNomEnClairSendEmailing = Edit(w);
    edtNomEnClairSendEmailing->setObjectName("edtNomEnClairSendEmailing");
    cacServeurSmtpSpecifique = new QCheckBox(Q(tx::SmtpSpecifique), w);
    cacServeurSmtpSpecifique->setObjectName("cacServeurSmtpSpecifique");
    edtHostSMTPEmailing = Edit(w);
    edtHostSMTPEmailing->setObjectName("edtHostSMTPEmailing");
    edtPortSMTPEmailing = Edit(w);
    edtPortSMTPEmailing->setObjectName("edtPortSMTPEmailing");
    edtPortSMTPEmailing->setPlaceholderText(Q(tx::ExemplePort));
    cboConnexionChiffreeEmailing = ListeChiffrement(w);
    cboConnexionChiffreeEmailing->setObjectName("cboConnexionChiffreeEmailing");
    cacAuthentificationRequiseEmailing = new QCheckBox(Q(tx::Authentification), w);
    cacAuthentificationRequiseEmailing->setObjectName("cacAuthentificationRequiseEmailing");
    cacDesactiverControleCertificatEmailing = new QCheckBox(Q(tx::DesactiverCertificat), w);
    cacDesactiverControleCertificatEmailing->setObjectName("cacDesactiverControleCertificatEmailing");
    cacDebugEmailing = new QCheckBox(Q(tx::Debug), w);
    cacDebugEmailing->setObjectName("cacDebugEmailing");

    auto* non = new QGroupBox(Q(tx::CompteUndelivered), w);
    auto* g1 = new QGridLayout(non);
    Ligne(g1, 0, non, tx::NomUtilisateur, edtNomUtilisateurUndelivered);
    Ligne(g1, 1, non, tx::MotPasse, edtMotPasseUndelivered);
    Ligne(g1, 2, non, tx::ParametresImap, edtHostImapUndelivered);
    // The syntax help sits in column 1 directly under the IMAP field. It occupies row 3, so the
    // address field that follows goes to row 4.
    g1->addWidget(new QLabel(Q(tx::SyntaxeImapUndelivered), non), 3, 1);
    Ligne(g1, 4, non, tx::AdresseEmail, edtAdresseEmailUndelivered);
    auto* envoi = new QGroupBox(Q(tx::CompteEmailing), w);
    auto* g2 = new QGridLayout(envoi);
    Ligne(g2, 0, envoi, tx::NomUtilisateur, edtNomUtilisateurSendEmailing);
    Ligne(g2, 1, envoi, tx::MotPasse, edtMotPasseSendEmailing);
    Ligne(g2, 2, envoi, tx::Expediteur, edtAdresseEmailSendEmailing);
    Ligne(g2, 3, envoi, tx::RepondreA, edtEmailRepondreASendEmailing);
    Ligne(g2, 4, envoi, tx::NomEnClair, edtNomEnClairSendEmailing);
    auto* smtp = new QGroupBox(Q(tx::SmtpSpecifiqueTitre), w);
    auto* g3 = new QGridLayout(smtp);
    // A check box carries its own label, so it spans both columns instead of going through Ligne.
    g3->addWidget(cacServeurSmtpSpecifique, 0, 0, 1, 2);
    Ligne(g3, 1, smtp, tx::AdresseSMTP, edtHostSMTPEmailing);
    Ligne(g3, 2, smtp, tx::Port, edtPortSMTPEmailing);
    Ligne(g3, 3, smtp, tx::ConnexionChiffree, cboConnexionChiffreeEmailing);
    g3->addWidget(cacAuthentificationRequiseEmailing, 4, 0, 1, 2);
    g3->addWidget(cacDesactiverControleCertificatEmailing, 5, 0, 1, 2);
    g3->addWidget(cacDebugEmailing, 6, 0, 1, 2);

    auto* v = new QVBoxLayout(w);
    v->addWidget(non);
    v->addWidget(envoi);
    v->addWidget(smtp);
    return w;
}

// Builds the third page: a single sending account, with the stretch keeping its group box at the
// top.
QWidget* TFenPtesEMail::ConstruitNotification()
{
    Compte_notification = new QWidget(this);
    Compte_notification->setObjectName("Compte_notification");
    QWidget* w = Compte_notification;
    edtNomUtilisateurSendNotification = Edit(w);
    edtNomUtilisateurSendNotification->setObjectName("edtNomUtilisateurSendNotification");
    edtMotPasseSendNotification = Edit(w, true);
    edtMotPasseSendNotification->setObjectName("edtMotPasseSendNotification");
    edtAdresseEmailSendNotification = Edit(w);
    edtAdresseEmailSendNotification->setObjectName("edtAdresseEmailSendNotification");
    edtNomEnClairSendNotification = Edit(w);
    edtNomEnClairSendNotification->setObjectName("edtNomEnClairSendNotification");
    auto* groupe = new QGroupBox(Q(tx::CompteNotification), w);
    auto* g = new QGridLayout(groupe);
    Ligne(g, 0, groupe, tx::NomUtilisateur, edtNomUtilisateurSendNotification);
    Ligne(g, 1, groupe, tx::MotPasse, edtMotPasseSendNotification);
    Ligne(g, 2, groupe, tx::Expediteur, edtAdresseEmailSendNotification);
    Ligne(g, 3, groupe, tx::NomEnClair, edtNomEnClairSendNotification);
    auto* v = new QVBoxLayout(w);
    v->addWidget(groupe);
    v->addStretch();
    return w;
}

// The record has no separate server type: an empty Host means php.ini and a filled one a custom
// server. Recopie keeps the same rule, by refusing an empty host in custom mode and clearing Host
// in php.ini mode.
void TFenPtesEMail::Affiche(const TParamEMail& e)
{
    (e.Host.empty() ? rbServeurPhpIni : rbServeurPersonnalise)->setChecked(true);
    FixeTexte(edtHostSMTP, e.Host);
    FixeTexte(edtPortSMTP, e.Port);
    ChoisitChiffrement(cboConnexionChiffree, e.Securite);
    ChoisitChiffrement(cboConnexionChiffreeEmailing, e.SecuriteEmailing);
    cacAuthentificationRequise->setChecked(e.Authentification);
    cacDesactiverControleCertificat->setChecked(e.DesactiverControleCertificat);
    cacDebugEmail->setChecked(e.DebugEmail);
    FixeTexte(edtAdresseImapSent, e.AdresseImapSent);
    FixeTexte(edtNomUtilisateurUndelivered, e.UserNameUndelivered);
    // Unframed without the empty test used for the two sending passwords. Recopie differs in the
    // same place: it frames this password even when the entry is empty.
    FixeTexte(edtMotPasseUndelivered, DecadreMotPasseCompte(e.PasswordUndelivered));
    FixeTexte(edtHostImapUndelivered, e.AdresseImapUndelivered);
    FixeTexte(edtAdresseEmailUndelivered, e.EmailUndelivered);
    FixeTexte(edtNomUtilisateurSendEmailing, e.UserNameSendEmailing);
    FixeTexte(edtMotPasseSendEmailing, MotPasseSiStocke(e.PasswordSendEmailing));
    FixeTexte(edtAdresseEmailSendEmailing, e.EmailSendEmailing);
    FixeTexte(edtEmailRepondreASendEmailing, e.EmailRepondreASendEmailing);
    FixeTexte(edtNomEnClairSendEmailing, e.NomEnClairSendEmailing);
    cacServeurSmtpSpecifique->setChecked(e.SmtpEmailingSpecifique);
    FixeTexte(edtHostSMTPEmailing, e.HostEmailing);
    FixeTexte(edtPortSMTPEmailing, e.PortEmailing);
    cacAuthentificationRequiseEmailing->setChecked(e.AuthentificationEmailing);
    cacDesactiverControleCertificatEmailing->setChecked(e.DesactiverControleCertificatEmailing);
    cacDebugEmailing->setChecked(e.DebugEmailing);
    FixeTexte(edtNomUtilisateurSendNotification, e.UserNameSendNotification);
    FixeTexte(edtMotPasseSendNotification, MotPasseSiStocke(e.PasswordSendNotification));
    FixeTexte(edtAdresseEmailSendNotification, e.EmailSendNotification);
    FixeTexte(edtNomEnClairSendNotification, e.NomEnClairSendNotification);
}

// Follows the checked server type: the five entries that describe a custom server are enabled or
// greyed, and the information text changes with them. Greyed fields keep their content, so
// switching to php.ini and back loses nothing; the values are cleared from the record only by
// Recopie.
void TFenPtesEMail::grpTypeServeurClick()
{
    const bool personnalise = rbServeurPersonnalise->isChecked();
    // The element type is spelled out because the controls have different classes, and a bare
    // braced list could not settle on QWidget*.
    for (QWidget* w : std::initializer_list<QWidget*>{edtHostSMTP, edtPortSMTP, cboConnexionChiffree,
                                                      cacAuthentificationRequise, cacDesactiverControleCertificat})
        w->setEnabled(personnalise);
    lblInfoServeur->setText(Q(personnalise ? tx::InfoPersonnalise : tx::InfoPhpIni));
}

// Writes into `e` as it goes and can still return false at the end, after most members have
// changed. The caller must therefore pass a copy, as ValideOk does, and drop it on failure. `e`
// must also hold the previous values on entry, because the stored undelivered password is compared
// with the entry.
bool TFenPtesEMail::Recopie(TParamEMail& e) const
{
    if (rbServeurPersonnalise->isChecked()) {
        // An empty host would read back as the php.ini choice at the next opening, so custom mode
        // cannot be stored without one.
        if (edtHostSMTP->text().isEmpty()) {
            plat::Messages().Information(tx::Titre, tx::HostObligatoire);
            return false;
        }
        e.Host = Texte(edtHostSMTP);
        e.Port = Texte(edtPortSMTP);
        e.Securite = Chiffrement(cboConnexionChiffree);
        e.Authentification = cacAuthentificationRequise->isChecked();
        e.DesactiverControleCertificat = cacDesactiverControleCertificat->isChecked();
        e.DebugEmail = cacDebugEmail->isChecked();
    } else {
        // Clearing Host is what records the php.ini choice. The settings that go with a custom
        // server are reset with it, even though their greyed fields may still show values.
        e.Host.clear();
        e.Port.clear();
        e.Securite.clear();
        e.Authentification = false;
        e.DesactiverControleCertificat = false;
    }
    // From here on the entries are stored for both server types.
    e.AdresseImapSent = Texte(edtAdresseImapSent);
    e.UserNameUndelivered = Texte(edtNomUtilisateurUndelivered);
    // The framing is random: a stored password left unchanged keeps its stored form.
    if (const std::string motPasse = Texte(edtMotPasseUndelivered);
        e.PasswordUndelivered.empty() || motPasse != DecadreMotPasseCompte(e.PasswordUndelivered))
        e.PasswordUndelivered = EncadreMotPasseCompte(motPasse);
    e.AdresseImapUndelivered = Texte(edtHostImapUndelivered);
    e.EmailUndelivered = Texte(edtAdresseEmailUndelivered);
    e.UserNameSendEmailing = Texte(edtNomUtilisateurSendEmailing);
    // An emptied field removes the stored password: StockeSiSaisi returns an empty text, which
    // Affiche shows as an empty field.
    e.PasswordSendEmailing = StockeSiSaisi(Texte(edtMotPasseSendEmailing));
    e.EmailSendEmailing = Texte(edtAdresseEmailSendEmailing);
    e.EmailRepondreASendEmailing = Texte(edtEmailRepondreASendEmailing);
    e.NomEnClairSendEmailing = Texte(edtNomEnClairSendEmailing);
    // The specific server's entries are stored whether or not the box is ticked, so unticking it
    // keeps the host and port for later.
    e.SmtpEmailingSpecifique = cacServeurSmtpSpecifique->isChecked();
    e.HostEmailing = Texte(edtHostSMTPEmailing);
    e.PortEmailing = Texte(edtPortSMTPEmailing);
    e.SecuriteEmailing = Chiffrement(cboConnexionChiffreeEmailing);
    e.AuthentificationEmailing = cacAuthentificationRequiseEmailing->isChecked();
    e.DesactiverControleCertificatEmailing = cacDesactiverControleCertificatEmailing->isChecked();
    e.DebugEmailing = cacDebugEmailing->isChecked();
    e.UserNameSendNotification = Texte(edtNomUtilisateurSendNotification);
    e.PasswordSendNotification = StockeSiSaisi(Texte(edtMotPasseSendNotification));
    e.EmailSendNotification = Texte(edtAdresseEmailSendNotification);
    e.NomEnClairSendNotification = Texte(edtNomEnClairSendNotification);
    // A ";" or a line break would cut the stored line: refused rather than silently dropped.
    const std::string invalide = e.ChampInvalide();
    // An empty result means that no field was refused; otherwise the text itself is the message
    // shown. The test runs last because it examines the record as filled above.
    if (!invalide.empty()) {
        plat::Messages().Information(tx::Titre, invalide);
        return false;
    }
    return true;
}

// Commits all or nothing: the record is replaced in one assignment after Recopie has succeeded, so
// a refused entry leaves it exactly as it was.
bool TFenPtesEMail::ValideOk()
{
    // With no record there is nothing to check or write, and OK is accepted.
    if (!email_)
        return true;
    // Starting from the current record keeps the members the dialog does not write, and gives
    // Recopie the stored password it compares with.
    TParamEMail copie = *email_;
    if (!Recopie(copie))
        return false;
    *email_ = std::move(copie);
    return true;
}
