#pragma once

#include <functional>
#include <iosfwd>

// Base of every object that a container owns: identity, comparison, iteration and printing.
class ContainerElement {
 public:
  using ClassId = unsigned;
  using HashValueType = unsigned;
  using Action = std::function<void(ContainerElement&)>;
  using Condition = std::function<bool(const ContainerElement&)>;

  ContainerElement() = default;
  ContainerElement(const ContainerElement&) = default;
  ContainerElement& operator=(const ContainerElement&) = default;
  virtual ~ContainerElement() = default;

  virtual ClassId ClassIdentifier() const = 0;
  virtual const char* ClassName() const = 0;
  virtual HashValueType HashValue() const = 0;
  virtual bool IsEqual(const ContainerElement& other) const = 0;
  // A plain element is neither sortable nor an association.
  virtual bool IsSortable() const;
  virtual bool IsAssociation() const;
  // A plain element is a container of one: itself.
  virtual void ForEach(const Action& action);
  virtual ContainerElement* FirstThat(const Condition& condition);
  virtual ContainerElement* LastThat(const Condition& condition);
  virtual void PrintOn(std::ostream& out) const = 0;
};

std::ostream& operator<<(std::ostream& out, const ContainerElement& element);
