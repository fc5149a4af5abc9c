/*
 * Holds the one print request that dialog and command share, created on first use.
 */
#include "printing/PrintRequest.h"

PrintRequest& ThePrintRequest() {
  static PrintRequest request;
  return request;
}
