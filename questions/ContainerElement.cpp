/*
 * Gives the defaults for an element that holds no others: the action runs once, and both searches
 * return the element itself or null. Printing with << goes through the virtual PrintOn.
 */
#include "questions/ContainerElement.h"

#include <ostream>

bool ContainerElement::IsSortable() const { return false; }

bool ContainerElement::IsAssociation() const { return false; }

void ContainerElement::ForEach(const Action& action) { action(*this); }

ContainerElement* ContainerElement::FirstThat(const Condition& condition) {
  return condition(*this) ? this : nullptr;
}

ContainerElement* ContainerElement::LastThat(const Condition& condition) {
  return condition(*this) ? this : nullptr;
}

std::ostream& operator<<(std::ostream& out, const ContainerElement& element) {
  element.PrintOn(out);
  return out;
}
