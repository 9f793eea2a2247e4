-- Adds the elements that the messenger reads to what users send: the sender's account id on every message and
-- presence, and a notice to the other sessions of a user who logs in again elsewhere. Users cannot forge them.

local st = require "util.stanza";

local server_owned = {
	from_account_id = true, group_id = true, group_name = true, invitation_id = true, errmsg = true,
};
local muc_user = "http://jabber.org/protocol/muc#user";
local logged_in_elsewhere = module:get_option_string("zelvo_logged_in_elsewhere", "Logged in on another device");

local function strip_server_elements(parent)
	parent:maptags(function(child)
		local xmlns = child.attr.xmlns;
		if server_owned[child.name] and (xmlns == nil or xmlns == "jabber:client") then
			return nil;
		end
		if child.name == "x" and xmlns == muc_user then
			strip_server_elements(child);
		end
		return child;
	end);
end

module:hook("pre-stanza", function(event)
	local origin, stanza = event.origin, event.stanza;
	if origin.type ~= "c2s" or (stanza.name ~= "message" and stanza.name ~= "presence") then
		return;
	end
	strip_server_elements(stanza);
	stanza:text_tag("from_account_id", origin.username);
end, 1000);

module:hook("resource-bind", function(event)
	local session = event.session;
	local user = prosody.hosts[session.host].sessions[session.username];
	for _, other in pairs(user and user.sessions or {}) do
		if other ~= session and other.full_jid then
			other.send(st.message({ from = session.host, to = other.full_jid, type = "normal" })
				:text_tag("errmsg", logged_in_elsewhere));
		end
	end
end);
