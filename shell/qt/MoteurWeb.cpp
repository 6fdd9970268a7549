/*
 * Prepares the environment variable that carries the engine's flags and checks that its helper
 * program can be found. DrapeauxMoteurWeb only computes the text; PrepareMoteurWeb reads and
 * writes the variable around it, using the effective user.
 */
#include "shell/qt/MoteurWeb.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <sstream>
#include <unistd.h>

#include "platform/Messages.h"
#include "shell/TextesParamGeneraux.h"

namespace shell {

namespace {

constexpr char VariableDrapeaux[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr std::string_view SansBacASable = "--no-sandbox";

} // namespace

std::string DrapeauxMoteurWeb(const std::string& flags, bool root)
{
    if (!root)
        return flags;
    // Whole words are compared, so a longer flag that merely contains this text does not count as
    // present.
    std::istringstream mots(flags);
    for (std::string mot; mots >> mot;)
        if (mot == SansBacASable)
            return flags;
    // For root, "--a" becomes "--a --no-sandbox", and an empty value becomes the flag alone,
    // without a leading space.
    return flags.empty() ? std::string(SansBacASable) : flags + " " + std::string(SansBacASable);
}

void PrepareMoteurWeb()
{
    const std::string avant = qEnvironmentVariable(VariableDrapeaux).toStdString();
    const std::string apres = DrapeauxMoteurWeb(avant, ::geteuid() == 0);
    if (apres != avant)
        qputenv(VariableDrapeaux, QByteArray::fromStdString(apres));
}

bool MoteurWebDisponible()
{
    // The engine's own search: the folder given by QTWEBENGINE_PROCESS_PATH alone when set, else
    // Qt's helper folder, then the program's folder.
    const QString nom = QStringLiteral("QtWebEngineProcess");
    QStringList candidats;
    // A path set by the variable is the only candidate: if it does not exist, the two usual
    // folders are not tried.
    if (const QString impose = qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH"); !impose.isEmpty())
        candidats << impose;
    else
        candidats << QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QLatin1Char('/') + nom
                  << QCoreApplication::applicationDirPath() + QLatin1Char('/') + nom;
    for (const QString& c : candidats)
        if (QFileInfo::exists(c))
            return true;
    plat::Messages().Erreur("", textes::generaux::MoteurWebIntrouvable);
    return false;
}

} // namespace shell
