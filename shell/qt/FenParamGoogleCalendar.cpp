/*
 * Opens one configuration file of the dossier as plain text in a modal window and writes it back
 * on OK. EditeFichierConfig settles the path, builds the window, and runs it only if Charge()
 * reports that the file was read. The constructor decides whether the bytes are UTF-8 or 8-bit
 * text and keeps the answer in utf8_, which ValideOk needs to save in the same encoding. Colours
 * come from the lexer, which passes the memo's bytes to shell::StylesFichierConfig and applies the
 * styles it gets back.
 */
#include "shell/qt/FenParamGoogleCalendar.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <optional>
#include <utility>
#include <vector>

#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesCreation.h"

namespace tx = textes::creation;

namespace {

// The text of a file that holds UTF-8 beyond ASCII; none for ASCII or 8-bit text.
std::optional<QString> DecodeUtf8(const std::string& octets)
{
    // Pure ASCII reads the same in both encodings, so it is reported as "not UTF-8" and takes the
    // 8-bit path on loading and on saving.
    bool ascii = true;
    for (char c : octets)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return std::nullopt;
    // Stateless makes a sequence cut short at the end of the text an error instead of a remainder
    // kept for a next call, so hasError() judges the whole file. A text ending in the lone byte
    // E9, for example, is refused here and read as 8-bit.
    QStringDecoder decodeur(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = decodeur.decode(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
    if (decodeur.hasError())
        return std::nullopt;
    return texte;
}

} // namespace

TLexerFichierConfig::TLexerFichierConfig(QObject* parent) : QsciLexerCustom(parent) {}

const char* TLexerFichierConfig::language() const { return "Configuration"; }

QString TLexerFichierConfig::description(int style) const
{
    switch (static_cast<shell::TStyleFichierConfig>(style)) {
    case shell::TStyleFichierConfig::Defaut:
        return QStringLiteral("Texte");
    case shell::TStyleFichierConfig::Commentaire:
        return QStringLiteral("Commentaire");
    case shell::TStyleFichierConfig::Bloc:
        return QStringLiteral("Bloc");
    }
    return {};
}

QColor TLexerFichierConfig::defaultColor(int style) const
{
    switch (static_cast<shell::TStyleFichierConfig>(style)) {
    case shell::TStyleFichierConfig::Commentaire:
        return QColor(0, 128, 0);
    case shell::TStyleFichierConfig::Bloc:
        return QColor(0, 0, 192);
    default:
        return QColor(Qt::black);
    }
}

QFont TLexerFichierConfig::defaultFont(int style) const
{
    // The same fixed-pitch face serves every style, so columns stay aligned; only slant and weight
    // vary.
    QFont police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    police.setItalic(style == static_cast<int>(shell::TStyleFichierConfig::Commentaire));
    police.setBold(style == static_cast<int>(shell::TStyleFichierConfig::Bloc));
    return police;
}

void TLexerFichierConfig::styleText(int, int)
{
    QsciScintilla* memo = editor();
    if (!memo)
        return;
    const int longueur = static_cast<int>(memo->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    // SCI_GETTEXT also writes a terminating zero, hence one byte more than the text: 5 bytes of
    // text need a buffer of 6, cut back to 5 afterwards so that the zero is not styled.
    QByteArray octets(longueur + 1, '\0');
    memo->SendScintilla(QsciScintilla::SCI_GETTEXT, static_cast<unsigned long>(longueur + 1), octets.data());
    octets.resize(longueur);
    const std::vector<shell::TStyleFichierConfig> styles =
        shell::StylesFichierConfig(std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
    startStyling(0);
    // Adjacent bytes of equal style are sent as one run, with lengths in bytes. Styles A A A B B
    // give setStyling(3, A), then setStyling(2, B).
    for (size_t i = 0; i < styles.size();) {
        size_t j = i + 1;
        while (j < styles.size() && styles[j] == styles[i])
            ++j;
        setStyling(static_cast<int>(j - i), static_cast<int>(styles[i]));
        i = j;
    }
}

TFenParamGoogleCalendar::TFenParamGoogleCalendar(QWidget* proprietaire, const std::string* titre, std::string chemin)
    : TDialogueBase(proprietaire), chemin_(std::move(chemin))
{
    setWindowTitle(plat::VersQString(tx::TitreGoogleCalendrier));
    if (titre)
        setWindowTitle(plat::VersQString(*titre));
    setWindowState(windowState() | Qt::WindowMaximized);

    memoTemplate = new QsciScintilla(this);
    memoTemplate->setObjectName("memoTemplate");
    // The memo works in UTF-8 whatever the file holds; the file's own encoding matters only when
    // loading and in ValideOk.
    memoTemplate->setUtf8(true);
    // The memo is the lexer's parent and destroys it along with itself.
    memoTemplate->setLexer(new TLexerFichierConfig(memoTemplate));
    memoTemplate->setTabWidth(shell::LargeurTabulation);
    memoTemplate->setIndentationsUseTabs(false);
    memoTemplate->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    memoTemplate->setMarginLineNumbers(0, true);
    memoTemplate->setMarginWidth(0, QStringLiteral("00000"));
    btnOK = new QPushButton(plat::VersQString(tx::Ok), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    // Without this, Enter pressed in the dialog could trigger one of the buttons.
    btnOK->setAutoDefault(false);
    btnAnnuler->setAutoDefault(false);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(memoTemplate, 1);
    principal->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenParamGoogleCalendar::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenParamGoogleCalendar::reject);

    // Lives until the constructor returns, so it covers both the early return and the setting of
    // the text.
    plat::TChargementDialogue chargement(*this);
    memoTemplate->clear();
    const std::optional<std::string> contenu = plat::LitFichierEntier(chemin_);
    if (!contenu)
        return;
    charge_ = true;
    const std::string texte = shell::TexteEditeur(*contenu);
    std::optional<QString> utf8 = DecodeUtf8(texte);
    utf8_ = utf8.has_value();
    memoTemplate->setText(utf8_ ? *utf8 : plat::VersQString(texte));
}

TFenParamGoogleCalendar::~TFenParamGoogleCalendar() = default;

bool TFenParamGoogleCalendar::ValideOk()
{
    const QString texte = memoTemplate->text();
    // Mirrors the loading: text decoded as UTF-8 goes back as UTF-8, and text that came through
    // VersQString goes back through DepuisQString.
    const std::string octets = utf8_ ? texte.toUtf8().toStdString() : plat::DepuisQString(texte);
    if (plat::EcritFichierAtomique(chemin_, shell::ContenuFichierConfig(octets)))
        return true;
    plat::Messages().Erreur(tx::TitreEcriture, plat::Complete(tx::EcritureImpossible, {plat::CheminEtRaisonEchec(chemin_)}));
    return false;
}

void EditeFichierConfig(QWidget* proprietaire, shell::TFichierConfig fichier, std::string repDossier,
                        std::string repProgramme)
{
    if (repDossier.empty() && DossierOuvert)
        repDossier = DossierOuvert->DonneRepDossier();
    if (repProgramme.empty())
        repProgramme = plat::RepertoireProgramme();
    const std::string chemin = shell::PrepareFichierConfig(repDossier, repProgramme, fichier);
    const std::string titre(shell::DescriptionFichierConfig(fichier).titre);
    // The owner may destroy the window while exec() runs; the QPointer then becomes null and the
    // final delete does nothing.
    QPointer<TFenParamGoogleCalendar> fen = new TFenParamGoogleCalendar(proprietaire, &titre, chemin);
    if (!fen->Charge()) {
        delete fen.data();
        plat::Messages().Erreur(tx::TitreOuverture, plat::Complete(tx::OuvertureImpossible, {plat::CheminAffichage(chemin)}));
        return;
    }
    fen->exec();
    delete fen.data();
}
