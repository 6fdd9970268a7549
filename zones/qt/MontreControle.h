#pragma once
// The common end of the control factories of the further zone types.

// A control factory's common end: the content size of the rectangle, shown, inert.
template <class C> C* MontreControle(C* c, int largeur, int hauteur)
{
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    return c;
}
