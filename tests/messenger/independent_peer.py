"""A friend of the viewer on an XMPP client of its own (slixmpp), for the messenger's tests.

It logs in over STARTTLS, becomes available, sends the viewer each body given (to the bare address) and, after
the first, a message of type error (to the full address, as any account may send one), prints one JSON line for
the chat message it receives, and ends after it or at its time limit.

    independent_peer.py HOST PORT JID PASSWORD CA_FILE VIEWER_FULL_JID BODY...
"""

import json
import sys

import slixmpp

LIMIT_SECONDS = 60


class Peer(slixmpp.ClientXMPP):
    def __init__(self, jid, password, ca_file, viewer, bodies):
        super().__init__(jid, password)
        self.viewer = slixmpp.JID(viewer)
        self.bodies = bodies
        self.received = False
        self.ca_certs = ca_file
        # The chain must lead to the test CA; the certificate names the loopback host, not the XMPP domain.
        self.ssl_context.check_hostname = False
        self.add_event_handler("session_start", self.start)
        self.add_event_handler("message", self.message)
        self.add_event_handler("failed_auth", lambda _: self.disconnect())

    async def start(self, _event):
        self.send_presence(ppriority=1)
        first, *rest = self.bodies
        self.send_message(mto=self.viewer.bare, mbody=first, mtype="chat")
        error = self.make_message(mto=self.viewer, mtype="error")
        error["error"]["type"] = "cancel"
        error["error"]["condition"] = "service-unavailable"
        error.send()
        for body in rest:
            self.send_message(mto=self.viewer.bare, mbody=body, mtype="chat")
        print(json.dumps({"sent": len(self.bodies)}), flush=True)

    def message(self, message):
        if message["type"] in ("chat", "normal") and message["body"]:
            print(json.dumps({"from": message["from"].bare, "body": message["body"]}), flush=True)
            self.received = True
            self.disconnect()


def main():
    host, port, jid, password, ca_file, viewer, *bodies = sys.argv[1:]
    peer = Peer(jid, password, ca_file, viewer, bodies)
    peer.connect((host, int(port)))
    peer.loop.call_later(LIMIT_SECONDS, peer.disconnect)
    peer.process(forever=False)
    return 0 if peer.received else 1


if __name__ == "__main__":
    sys.exit(main())
