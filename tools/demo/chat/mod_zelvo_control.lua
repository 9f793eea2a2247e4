-- What the messenger's REST stand-in asks of the chat server, over HTTP on loopback with a secret made for the run:
-- accounts, friend requests (kept until the user is online), groups, invitations into them and their members.

local usermanager = require "core.usermanager";
local storagemanager = require "core.storagemanager";
local st = require "util.stanza";
local json = require "util.json";

local secret = module:get_option_string("zelvo_control_secret");
local host = module.host;
local groups_host = "groups." .. host;
-- The groups' host starts after this one, so its store is opened when a command needs it.
local function group_store()
	return storagemanager.open(groups_host, "groups");
end
local waiting = module:open_store("friend_requests");
local muc_user = "http://jabber.org/protocol/muc#user";

local function sessions_of(user)
	local account = prosody.hosts[host].sessions[user];
	return account and account.sessions or {};
end

local function friend_request(from, to)
	local request = st.presence({ from = from .. "@" .. host, to = to .. "@" .. host, type = "subscribe" })
		:text_tag("from_account_id", from);
	local delivered = false;
	for _, session in pairs(sessions_of(to)) do
		if session.full_jid then
			local copy = st.clone(request);
			copy.attr.to = session.full_jid;
			session.send(copy);
			delivered = true;
		end
	end
	if not delivered then
		local list = waiting:get(to) or {};
		table.insert(list, from);
		waiting:set(to, list);
	end
end

module:hook("presence/initial", function(event)
	local user = event.origin.username;
	local list = waiting:get(user);
	if not list then
		return;
	end
	waiting:set(user, nil);
	module:add_timer(0, function()
		for _, from in ipairs(list) do
			friend_request(from, user);
		end
	end);
end);

local commands = {};

function commands.user(command)
	if usermanager.user_exists(command.user, host) then
		return usermanager.set_password(command.user, command.password, host);
	end
	return usermanager.create_user(command.user, command.password, host);
end

function commands.friend_request(command)
	friend_request(command.from, command.to);
	return true;
end

function commands.group(command)
	local groups = group_store();
	local group = groups:get(command.group) or { members = {}, invited = {} };
	group.name = command.name;
	if command.member then
		group.members[command.member .. "@" .. host] = true;
	end
	return groups:set(command.group, group);
end

function commands.invite(command)
	local groups = group_store();
	local group = groups:get(command.group);
	if not group then
		return nil, "no such group";
	end
	local invitee = command.invitee .. "@" .. host;
	group.invited[invitee] = command.invitation_id;
	groups:set(command.group, group);
	module:send(st.message({ from = command.group .. "@" .. groups_host, to = invitee })
		:tag("x", { xmlns = muc_user })
			:tag("invite", { from = command.inviter .. "@" .. host }):up()
			:text_tag("group_id", command.group)
			:text_tag("group_name", group.name)
			:text_tag("invitation_id", command.invitation_id)
		:up());
	return true;
end

function commands.answer(command)
	local groups = group_store();
	local group = groups:get(command.group);
	if not group then
		return nil, "no such group";
	end
	local member = command.member .. "@" .. host;
	group.invited[member] = nil;
	if command.accept then
		group.members[member] = true;
	end
	return groups:set(command.group, group);
end

module:depends("http");
module:provides("http", {
	route = {
		["POST /command"] = function(event)
			local request, response = event.request, event.response;
			if not secret or request.headers.authorization ~= "Bearer " .. secret then
				return 403;
			end
			local command = json.decode(request.body or "");
			local run = command and commands[command.op];
			if not run then
				return 400;
			end
			local done, err = run(command);
			if not done then
				response.status_code = 500;
				return tostring(err);
			end
			return "ok";
		end;
	};
});
