#include "services/CloudSave.h"

namespace brindlemark {

void CloudSave::CheckNetBeforeSave() {}

void CloudSave::CheckSnapShots() {}

}  // namespace brindlemark
