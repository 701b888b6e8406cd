/*
 * Builds a mailto link whose body gives the device first, then the form that the player fills in.
 */
#include "shell/contact_mail.h"

#include "platform/url.h"

namespace shell {

std::string contactMail(const platform::Settings& settings, const platform::Device& device) {
  const std::string subj = "Regarding Issue/Feedback";
  const std::string MyMess = "Hello SQN,\n\nGame: " + settings.store.title +
                             "\nFor Version: " + settings.version +
                             "\n\nIssue Description : \nComment : ";
  const std::string MySpecs = "Device OS : " + device.os() +
                              "\nDevice Manufacturer : " + device.manufacturer() +
                              "\nDevice Model : " + device.model() + "\n\n" + MyMess;
  const auto& [address, copies] = settings.contact;
  // Reads three copy addresses, so the settings must hold that many. Subject and body are encoded
  // because a space, a line break or an & in a device name would break the link.
  return "mailto:" + address + "?cc=" + copies[0] + "," + copies[1] + "," + copies[2] +
         "&subject=" + platform::percentEncode(subj) + "&body=" + platform::percentEncode(MySpecs);
}

}  // namespace shell
