#include "platform/Pompe.h"

namespace plat {

namespace {
std::function<void()> gPompe;
std::function<void(std::function<void()>)> gPosteur;
} // namespace

void TraiteMessagesEnAttente()
{
    if (gPompe)
        gPompe();
}

void InstallePompe(std::function<void()> pompe)
{
    gPompe = std::move(pompe);
}

void PosteAppel(std::function<void()> appel)
{
    if (gPosteur)
        gPosteur(std::move(appel));
    else if (appel)
        appel();
}

void InstallePosteur(std::function<void(std::function<void()>)> posteur)
{
    gPosteur = std::move(posteur);
}

} // namespace plat
